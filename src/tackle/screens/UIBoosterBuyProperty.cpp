/*
 * Shows one shop product as a cell of the booster bundle and buys it on a click. OnInitItem fills
 * the cell and stores the product, and the click handler uses that stored pointer, so the product
 * has to outlive its time in the cell.
 */
#include "tackle/screens/UIBoosterBuyProperty.h"

#include <fmt/format.h>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"
#include "shop/ShopManager.h"

void UIBoosterBuyProperty::Bind(Binder& bind) {
    bind(FIELD(m_BoosterIcon), FIELD(m_BoosterName), FIELD(m_BoosterCount), FIELD(m_BuyBtn), FIELD(m_PriceCount),
         FIELD(m_CostIcon));
}

void UIBoosterBuyProperty::OnWake() { m_BuyBtn->OnClick(this, &UIBoosterBuyProperty::OnClickFunction); }

// A null product is stored too: the cell keeps its old texts, but its button no longer buys
// anything.
void UIBoosterBuyProperty::OnInitItem(const CRefShopProduct* product) {
    m_ProductInfo = product;
    if (!product) return;
    if (const CRefBoosterItem* booster = DataManager::Instance().GetBoosterInfo(product->ItemKey)) {
        if (auto icon = ResourceManager::LoadIcon(booster->AssetID)) m_BoosterIcon->SetTexture(std::move(icon));
    }
    m_BoosterName->SetText(Localize(product->ItemName));
    m_BoosterCount->SetText(fmt::format("X{}", product->ItemAmount));
    const auto cost = static_cast<ECostType>(product->CostType);
    m_PriceCount->SetText(ShopManager::Instance().GetPriceString(cost, product->CostAmount, product->ProductID));
    const std::string icon = UIUtility::GetCostSmallIcon(cost);
    // An empty icon name hides the sprite, and a later product with an icon shows it again, so a
    // reused cell is right either way.
    m_CostIcon->SetActive(!icon.empty());
    if (!icon.empty()) m_CostIcon->SetSpriteName(icon);
}

void UIBoosterBuyProperty::OnClickFunction(SceneObject& go) {
    if (&go == m_BuyBtn.Get() && m_ProductInfo) ShopManager::Instance().BuyProduct(*m_ProductInfo);
}
