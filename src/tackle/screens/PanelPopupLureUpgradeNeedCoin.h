#pragma once

#include "core/popups/UIPopupPanel.h"
#include "views/shop/UIShopProductSlot.h"

class Label;
struct CRefShopProduct;

/// The coin-shortage offer: the shop product that the table names for the missing amount. Any shop purchase's answer
/// closes it.
class PanelPopupLureUpgradeNeedCoin final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// Picks the offer for that many coins; without one the popup keeps its previous title and product.
    void SetInfo(int NeedCoin);
    void SetTitle(int SectionID);
    /// Buys the offered product with coins or gold bars, or starts its store purchase.
    void CallbackClickBuy(const CRefShopProduct* product);
    void CallbackSuccess() { OutNow(); }

    int NeedCoin() const { return m_NeedCoin; }
    /// The offered product; null before the first offer.
    const CRefShopProduct* Product() const { return m_Product; }

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnClickClose(SceneObject&) { OutNow(); }

    Ref<UIShopProductSlot> m_UIShopProductSlot;
    Ref<Label> lbTitle;
    Ref<SceneObject> BtnClose;
    int m_NeedCoin = 0;
    const CRefShopProduct* m_Product = nullptr;
};
