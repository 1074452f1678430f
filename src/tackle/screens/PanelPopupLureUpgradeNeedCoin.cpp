/*
 * Offers a shop product that covers a shortage of coins. SetInfo looks the offer up by the missing
 * amount and fills the title and the product slot, whose buy button leads to CallbackClickBuy.
 * While the popup is open it listens for the shop's refresh event, which closes it.
 */
#include "tackle/screens/PanelPopupLureUpgradeNeedCoin.h"

#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "protocol/news/ShopNews.h"
#include "refdata/DataManager.h"
#include "shop/ShopManager.h"

void PanelPopupLureUpgradeNeedCoin::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_UIShopProductSlot), FIELD(lbTitle), FIELD(BtnClose));
}

void PanelPopupLureUpgradeNeedCoin::OnWake() { BtnClose->OnClick(this, &PanelPopupLureUpgradeNeedCoin::OnClickClose); }

void PanelPopupLureUpgradeNeedCoin::OnIn(bool) {
    ShopNews::Instance().OnShopRefreshDelegateEvent.Add(this, &PanelPopupLureUpgradeNeedCoin::CallbackSuccess);
}

void PanelPopupLureUpgradeNeedCoin::OnOut() {
    ShopNews::Instance().OnShopRefreshDelegateEvent.Remove(this, &PanelPopupLureUpgradeNeedCoin::CallbackSuccess);
    UIPopupPanel::OnOut();
}

// The amount is stored before the lookup, so NeedCoin gives the new value even when no offer
// matches.
void PanelPopupLureUpgradeNeedCoin::SetInfo(int NeedCoin) {
    m_NeedCoin = NeedCoin;
    const DataManager& data = DataManager::Instance();
    const CRefGoodsShortageOffer* offer = data.GetGoodsShortageOffer(NeedCoin);
    if (!offer) return;
    SetTitle(offer->SectionID);
    m_Product = data.GetFromSectionIDToShopProduct(offer->SectionID);
    if (m_UIShopProductSlot)
        m_UIShopProductSlot->SetShopProduct(m_Product, {this, &PanelPopupLureUpgradeNeedCoin::CallbackClickBuy});
}

void PanelPopupLureUpgradeNeedCoin::SetTitle(int SectionID) {
    if (const CRefShopSection* section = CReferenceManager::Instance().FindRefShopSection(SectionID)) {
        lbTitle->SetText(Localize(section->SectionName));
    }
}

// A store purchase gets CallbackSuccess handed over directly; for other currencies the popup
// closes through the refresh event that OnIn subscribed to. A null product is ignored.
void PanelPopupLureUpgradeNeedCoin::CallbackClickBuy(const CRefShopProduct* product) {
    if (!product) return;
    if (product->CostType != static_cast<uint8_t>(ECostType::IAP)) return ShopManager::Instance().BuyProduct(*product);
    ShopManager::Instance().BuyProductCheck(product, {this, &PanelPopupLureUpgradeNeedCoin::CallbackSuccess});
}
