#pragma once

#include "base/time/DateTime.h"
#include "core/popups/UIPopupPanel.h"
#include "views/shop/UISpecialOfferProperty.h"

class Grid;
class Label;
class TextureWidget;
struct CRefShopProduct;
struct CRefShopSection;

/// A normal offer in full: its title, picture, item cards, price, discount and one-time marks and the countdown to the
/// end of its sale, with a buy button. Any purchase's answer closes it, and so does the end of the sale.
class PanelPopupShopOffer final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// What to show, from the reference data; the caller then plays the popup.
    void SetOffer(const CRefShopSection* section, const CRefShopProduct* product);

    const Refs<UISpecialOfferProperty>& Cards() const { return m_listSpecialItem; }

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override { OutNow(); }
    void OnClickFunction(SceneObject& go);
    void OnPurchaseAnswered() { OutNow(); }
    void SetTag(const CRefShopProduct& product);
    void SetSpecialItemInfo(const CRefShopProduct& product);
    Routine SectionEndTime(DateTime end);

    Ref<SceneObject> m_CloseBtn, m_BuyBtn;
    Ref<Label> m_LabelPrice, m_LabelTitle, m_EndTime;
    Ref<SceneObject> m_EndTimeInfo;
    Ref<TextureWidget> m_TextureItem;
    Ref<SceneObject> m_OneTimeOffer;
    Ref<UISpecialOfferProperty> m_TrBaseItem;
    Ref<Grid> m_Grid;
    Ref<SceneObject> m_TagGroup;
    Ref<Label> m_TagValue;

    Refs<UISpecialOfferProperty> m_listSpecialItem;
    RoutineHandle m_coEndTime;
    const CRefShopProduct* m_Productinfo = nullptr;
    const CRefShopSection* m_SectionInfo = nullptr;
};
