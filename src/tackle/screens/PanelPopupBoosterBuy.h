#pragma once

#include "core/popups/UIPopupPanel.h"
#include "tackle/screens/UIBoosterBuyProperty.h"
#include "views/PooledList.h"

class Grid;
class Label;
struct CRefShopProduct;

/// The products of one booster bundle: the booster, how many the player owns, and one buy cell for each product of
/// the bundle. A purchase's answer refreshes it while it is open, and what it added shows beside the owned count for a
/// moment, so that the player sees that the buy went through.
class PanelPopupBoosterBuy final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// Fills the popup from `m_ProductInfo`; nothing without one.
    void SetBoosterProduct();

    /// The tapped product; the shop sets it before opening, and closing forgets it.
    const CRefShopProduct* m_ProductInfo = nullptr;

    const PooledList<UIBoosterBuyProperty>& BoosterList() const { return m_BoosterList; }

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override { OutNow(); }
    void OnClickFunction(SceneObject& go);
    void HideBought();

    Ref<SceneObject> m_CloseBtn;
    Ref<Label> m_BoosterName, m_BoosterInfo, m_Amount, m_BoughtCount;
    Ref<SceneObject> m_BoughtMark;
    Ref<UIBoosterBuyProperty> m_ItemContents;
    Ref<Grid> m_Grid;
    PooledList<UIBoosterBuyProperty> m_BoosterList;
    /// The booster and the count shown last, to tell what a purchase added; -1 before the first fill.
    int m_shownBooster = 0, m_shownCount = -1;
};
