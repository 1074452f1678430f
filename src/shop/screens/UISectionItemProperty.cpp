#include "shop/screens/UISectionItemProperty.h"

#include <fmt/format.h>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "shop/ShopManager.h"
#include "tackle/EquipManager.h"
#include "views/UIUtilityTables.h"

void UISectionItemProperty::Bind(Binder& bind) {
    bind(FIELD(m_NameLabel), FIELD(m_CountLabel), FIELD(m_PurchaseLabel), FIELD(m_IconTexture), FIELD(m_TagIcon),
         FIELD(m_CoinBtn), FIELD(m_GoldBtn), FIELD(m_IapBtn), FIELD(m_CoinPrice), FIELD(m_GoldPrice), FIELD(m_IapPrice),
         FIELD(m_SoldOut));
}

void UISectionItemProperty::OnWake() {
    Object().OnClick(this, &UISectionItemProperty::OnClickFunction);
    for (const Ref<SceneObject>& button : {m_CoinBtn, m_GoldBtn, m_IapBtn})
        button->OnClick(this, &UISectionItemProperty::OnClickFunction);
}

void UISectionItemProperty::InitItem(const CRefShopProduct& product) {
    m_ProductInfo = &product;
    m_CurationInfo.reset();
    m_IsSoldOut = false;
    m_SoldOut->SetActive(false);
    SetPriceButtons(product);
    const std::string tag = ShopManager::ShopitemTag(static_cast<ShopManager::ShopTagType>(product.SalesType));
    m_TagIcon->SetActive(!tag.empty());
    if (!tag.empty()) m_TagIcon->SetSpriteName(tag);
    SetPurchaseLeft(product);
    SetPicture(product);
}

int64_t UISectionItemProperty::CurationPrice(int unit, int cards, bool isOwned, int newFishMultiplier) {
    return int64_t{unit} * (isOwned ? cards : cards + newFishMultiplier - 1);
}

void UISectionItemProperty::InitCurationItem(const CCurationSlotInfo& slot) {
    m_ProductInfo = nullptr;
    m_CurationInfo = slot;
    m_TagIcon->SetActive(false);
    m_PurchaseLabel->SetActive(false);
    m_IapBtn->SetActive(false);
    const CRefFish* fish = DataManager::Instance().GetFishInfo(slot.LureID);
    const CRefCuration* price = fish ? CReferenceManager::Instance().FindRefCuration(fish->Grade) : nullptr;
    if (!fish || !price) return;
    m_NameLabel->SetText(Localize(fish->Name));
    m_IconTexture->SetActive(false);
    AssetEnum type = AssetEnum::None;
    std::string assetID;
    bool showsLevel = false;
    if (UIUtility::GetFishIconAsset(fish, type, assetID, showsLevel))
        ResourceManager::AssetBundleLoad(assetID, type, {this, &UISectionItemProperty::OnLoadIcon});
    m_IsSoldOut = slot.IsPurchased;
    m_SoldOut->SetActive(m_IsSoldOut);
    if (m_IsSoldOut) {
        m_CoinBtn->SetActive(false);
        m_GoldBtn->SetActive(false);
        m_CountLabel->SetText("");
        return;
    }
    m_CountLabel->SetText(fmt::format("X{}", slot.Amount));
    const bool isCoin = slot.CostType == ECostType::COIN;
    const bool isOwned = static_cast<bool>(EquipManager::Instance().GetLureInfo(fish->FishID));
    m_CoinBtn->SetActive(isCoin);
    m_GoldBtn->SetActive(!isCoin);
    const int unit = isCoin ? price->CoinPrice : price->GoldbarPrice;
    const int64_t total = CurationPrice(unit, slot.Amount, isOwned, price->NewFishMultiplier);
    (isCoin ? m_CoinPrice : m_GoldPrice)->SetText(fmt::format("{}", total));
}

void UISectionItemProperty::OnLoadIcon(const LoadedAsset& loaded) {
    if (auto texture = loaded.AsTexture()) {
        m_IconTexture->SetTexture(std::move(texture));
        m_IconTexture->SetActive(true);
    }
}

void UISectionItemProperty::SetPriceButtons(const CRefShopProduct& product) {
    // A bundle's price depends on the amount chosen in the booster buy popup, so its button keeps the template's text.
    if (product.BundleGroup > 0) {
        m_GoldBtn->SetActive(true);
        return;
    }
    const auto cost = static_cast<ECostType>(product.CostType);
    const std::string price = ShopManager::Instance().GetPriceString(cost, product.CostAmount, product.ProductID);
    const auto show = [&](const Ref<SceneObject>& button, const Ref<Label>& label) {
        m_CoinBtn->SetActive(button == m_CoinBtn);
        m_GoldBtn->SetActive(button == m_GoldBtn);
        m_IapBtn->SetActive(button == m_IapBtn);
        label->SetText(price);
    };
    switch (cost) {
        case ECostType::COIN: show(m_CoinBtn, m_CoinPrice); break;
        case ECostType::GOLDBAR: show(m_GoldBtn, m_GoldPrice); break;
        case ECostType::IAP: show(m_IapBtn, m_IapPrice); break;
        default: break;
    }
}

void UISectionItemProperty::SetPurchaseLeft(const CRefShopProduct& product) {
    if (product.PurchaseableCount <= 0) {
        m_PurchaseLabel->SetText("");
        m_PurchaseLabel->SetActive(false);
        return;
    }
    const int left = product.PurchaseableCount - ShopManager::Instance().GetPurchaseCount(product.ID);
    m_PurchaseLabel->SetActive(true);
    m_PurchaseLabel->SetText(fmt::format("{}/{}", left, product.PurchaseableCount));
}

void UISectionItemProperty::SetPicture(const CRefShopProduct& product) {
    const DataManager& data = DataManager::Instance();
    std::string name = Localize(product.ItemName);
    std::string count = fmt::format("{}", product.ItemAmount);
    std::string picture = product.AssetID;
    switch (static_cast<EItemType>(product.ItemType)) {
        case EItemType::EQUIP:
            name.clear();
            count.clear();
            picture.clear();
            break;
        case EItemType::BOOSTER: {
            const CRefBoosterItem* booster = product.ItemKey > 0 ? data.GetBoosterInfo(product.ItemKey) : nullptr;
            if (!booster) {
                name.clear();
                count.clear();
                picture.clear();
                break;
            }
            count = LocalizeFormat("Shop_Booster_Owned", EquipManager::Instance().GetMyBoosterCount(product.ItemKey));
            picture = booster->AssetID;
            break;
        }
        default: break;
    }
    m_NameLabel->SetText(name);
    m_CountLabel->SetText(count);
    m_IconTexture->SetActive(!picture.empty());
    if (picture.empty()) return;
    if (auto icon = ResourceManager::LoadIcon(picture)) m_IconTexture->SetTexture(std::move(icon));
}

void UISectionItemProperty::OnClickFunction(SceneObject&) {
    if (m_CurationInfo) {
        if (!m_IsSoldOut) ShopManager::Instance().CurationWanted(*m_CurationInfo);
        return;
    }
    if (!m_ProductInfo) return;
    const CRefShopProduct& product = *m_ProductInfo;
    ShopManager& shop = ShopManager::Instance();
    if (!shop.IsPurchaseCountRestriction(product)) return;
    if (static_cast<EItemType>(product.ItemType) == EItemType::BOOSTER && product.BundleGroup > 0) {
        shop.BoosterBundleWanted(product);
        return;
    }
    if (static_cast<ECostType>(product.CostType) == ECostType::IAP) {
        shop.BuyProductCheck(&product, {});
    } else {
        shop.BuyProduct(product);
    }
}
