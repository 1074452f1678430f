/*
 * Shows one shop product and reports a tap on its buy button. SetShopProduct stores the product
 * and the callback, then fills the texts, turns on the button for the cost type and asks for the
 * picture. The stored product pointer serves twice: OnClickBuy hands it to the callback, and a
 * picture that arrives late is checked against it.
 */
#include "views/shop/UIShopProductSlot.h"

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "core/util/Utility.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/tables/ShopRows.h"
#include "shop/ShopManager.h"

void UIShopProductSlot::Bind(Binder& bind) {
    bind(FIELD(txtCostImage), FIELD(lbItemName), FIELD(lbCost), FIELD(lbCoinPrice), FIELD(lbGoldPrice),
         FIELD(lbIAPPrice), FIELD(BtnCoinBuy), FIELD(BtnGoldBuy), FIELD(BtnIAPBuy));
}

void UIShopProductSlot::OnWake() {
    // All three share one handler, because the product, not the button, tells the owner what is
    // bought.
    for (const Ref<SceneObject>& button : {BtnCoinBuy, BtnGoldBuy, BtnIAPBuy})
        button->OnClick(this, &UIShopProductSlot::OnClickBuy);
}

void UIShopProductSlot::OnClickBuy(SceneObject&) {
    if (m_CallbackClickBuy) m_CallbackClickBuy(m_pRefShopProduct);
}

void UIShopProductSlot::SetShopProduct(const CRefShopProduct* product, Callback<const CRefShopProduct*> onBuy) {
    m_pRefShopProduct = product;
    m_CallbackClickBuy = std::move(onBuy);
    // The product and callback are replaced before this exit, so a null product also ends the
    // claim of any picture still loading; the texts stay as they were.
    if (!product) return;
    SetPicture(*product);
    lbItemName->SetText(Localize(product->ItemName));
    lbCost->SetText(Utility::GetNumberChange(product->ItemAmount));
    const auto cost = static_cast<ECostType>(product->CostType);
    // At most one button is on, as the cost type equals at most one of the three; with any other
    // type all are off and no price is written.
    BtnCoinBuy->SetActive(cost == ECostType::COIN);
    BtnGoldBuy->SetActive(cost == ECostType::GOLDBAR);
    BtnIAPBuy->SetActive(cost == ECostType::IAP);
    const Ref<Label> price = cost == ECostType::COIN      ? lbCoinPrice
                             : cost == ECostType::GOLDBAR ? lbGoldPrice
                             : cost == ECostType::IAP     ? lbIAPPrice
                                                          : Ref<Label>();
    if (price) price->SetText(ShopManager::Instance().GetPriceString(cost, product->CostAmount, product->ProductID));
}

void UIShopProductSlot::SetPicture(const CRefShopProduct& product) {
    if (product.AssetID.empty()) return;
    AssetEnum kind = AssetEnum::None;
    switch (static_cast<EItemType>(product.ItemType)) {
        case EItemType::LURE: kind = AssetEnum::FishIcon; break;
        case EItemType::EQUIP:
        case EItemType::FIXED_EQUIP: kind = AssetEnum::RodIcon; break;
        case EItemType::PACK:
        case EItemType::PACK_VARIATION:
        case EItemType::PACKAGE:
        case EItemType::PREMIUM_LICENSE: kind = AssetEnum::PackIcon; break;
        default: break;
    }
    // Types without a bundle kind take their icon directly, with no callback to wait for.
    if (kind == AssetEnum::None) {
        if (auto texture = ResourceManager::LoadIcon(product.AssetID)) txtCostImage->SetTexture(std::move(texture));
        return;
    }
    const CRefShopProduct* shown = &product;
    ResourceManager::AssetBundleLoad(product.AssetID, kind, {this, [this, shown](const LoadedAsset& loaded) {
                                                                 // The slot may have been given another product while
                                                                 // the bundle loaded. Comparing the pointers drops
                                                                 // the old picture, which would otherwise cover the
                                                                 // new one.
                                                                 if (shown != m_pRefShopProduct) return;
                                                                 if (auto texture = loaded.AsTexture())
                                                                     txtCostImage->SetTexture(std::move(texture));
                                                             }});
}
