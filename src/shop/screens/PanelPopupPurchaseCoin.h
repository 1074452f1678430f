#pragma once

#include "core/popups/UIPopupPanel.h"
#include "messages/Enums.h"
#include "refdata/tables/RowList.h"
#include "views/shop/UIShopProductSlot.h"

class Label;

/// The temp shop: coins or gold bars on the spot for a screen that found the player short of them. It shows up to
/// three products of the temp-shop section of that kind, and hides the slots that have none.
class PanelPopupPurchaseCoin final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// Fills the popup for `POPUP_COIN_SHOP` or `POPUP_GOLDBAR_SHOP`; the caller then plays it.
    void SetInfo(ESectionType type);
    /// Buys the product, or, with gold bars short, offers the way to the shop.
    void CallbackClickBuy(const CRefShopProduct* product);

    const std::vector<const CRefShopProduct*>& Products() const { return m_ListShopProduct; }

private:
    void OnWake() override;
    void OnBackButton() override { OutNow(); }
    void OnClickClose(SceneObject&) { OutNow(); }
    void CloseAfterPurchase() { OutNow(); }

    Ref<Label> lbTitle;
    Refs<UIShopProductSlot> m_UIShopProductSlot;
    Ref<SceneObject> BtnClose;
    std::vector<const CRefShopProduct*> m_ListShopProduct;
};
