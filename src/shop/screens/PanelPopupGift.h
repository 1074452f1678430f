#pragma once

#include "core/popups/UIPopupPanel.h"
#include "shop/screens/UIGiftPopupProperty.h"
#include "views/PooledList.h"

class Grid;
class ScrollView;

/// The gift box: one row for each gift that waits, in the order the gift manager keeps them. It fills itself again
/// after each successful claim while it is open.
class PanelPopupGift final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// One row for each gift that waits, reusing the rows made before.
    void SetGiftItem();
    const PooledList<UIGiftPopupProperty>& GiftContentsList() const { return m_GiftContentsList; }

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override { OutNow(); }
    void OnClickOk(SceneObject&) { OutNow(); }

    Ref<SceneObject> m_OKBtn;
    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<UIGiftPopupProperty> m_Contents;
    Ref<SceneObject> m_EmptyNotice;
    PooledList<UIGiftPopupProperty> m_GiftContentsList;
};
