/*
 * A small popup that sells the products of one shop section. SetInfo loads and sorts the section's
 * rows and binds them to the slots, and a slot's buy click comes back through CallbackClickBuy,
 * which picks the purchase route by cost type. The list holds pointers to table rows, not copies.
 */
#include "shop/screens/PanelPopupPurchaseCoin.h"

#include <algorithm>

#include "core/localisation/Localization.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/ui/widgets/Label.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "refdata/tables/ShopRows.h"
#include "shop/ShopManager.h"

void PanelPopupPurchaseCoin::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(lbTitle), FIELD(m_UIShopProductSlot), FIELD(BtnClose));
}

void PanelPopupPurchaseCoin::OnWake() { BtnClose->OnClick(this, &PanelPopupPurchaseCoin::OnClickClose); }

void PanelPopupPurchaseCoin::SetInfo(ESectionType type) {
    if (type == ESectionType::POPUP_COIN_SHOP) lbTitle->SetText(Localize("TempShop_Title_Coin"));
    if (type == ESectionType::POPUP_GOLDBAR_SHOP) lbTitle->SetText(Localize("TempShop_Title_Sapphire"));
    m_ListShopProduct.clear();
    // A missing section sells nothing.
    if (const RowList<CRefShopProduct>* products = DataManager::Instance().GetPopupShopList(static_cast<int>(type)))
        m_ListShopProduct.assign(products->begin(), products->end());
    // Sorting by ID fixes which product each slot gets, whatever order the table gives.
    std::ranges::sort(m_ListShopProduct, {}, &CRefShopProduct::ID);
    for (size_t slot = 0; slot < m_UIShopProductSlot.size(); ++slot) {
        const bool has = slot < m_ListShopProduct.size();
        // With two products and three slots, the third slot is hidden and given null, which clears
        // the product it had from an earlier fill.
        m_UIShopProductSlot[slot]->SetActive(has);
        m_UIShopProductSlot[slot]->SetShopProduct(has ? m_ListShopProduct[slot] : nullptr,
                                                  {this, &PanelPopupPurchaseCoin::CallbackClickBuy});
    }
}

void PanelPopupPurchaseCoin::CallbackClickBuy(const CRefShopProduct* product) {
    if (!product) return;
    ShopManager& shop = ShopManager::Instance();
    const auto cost = static_cast<ECostType>(product->CostType);
    // Only a gold bar price is checked here. Having exactly the cost is enough: 100 bars buy a
    // product that costs 100.
    if (cost == ECostType::GOLDBAR && AccountManager::Instance().GoldBar() < product->CostAmount) {
        UIPopupPanelManager::Instance().SetNoticePopup(NoticeType::GoldBar_GotoShop, NoticeButtonType::CancelOk, [] {
            UIPopupPanelManager::Instance().ClosePopup();
            ShopManager::Instance().OnShopOpen(ESectionType::GOLDBAR_SHOP, 0);
        });
        return;
    }
    if (cost == ECostType::IAP) {
        // This route passes a callback that closes the popup; the direct purchase below passes
        // none.
        shop.BuyProductCheck(product, {this, &PanelPopupPurchaseCoin::CloseAfterPurchase});
        return;
    }
    shop.BuyProduct(*product);
}
