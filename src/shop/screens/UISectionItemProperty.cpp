/*
 * Fills one shop item from either a reference-data product or a curation slot, and turns a tap on
 * it into an order or a pack popup. The two fill methods clear each other's source, and the click
 * handler tests the curation slot first, so a refilled item answers for what it shows last. A
 * product fill sets the price button, the badge, the purchases left and then the picture, which
 * also decides whether a tap opens the pack popup. Pictures come either directly as an icon or
 * later through the load callback, which puts them into the same widget.
 */
#include "shop/screens/UISectionItemProperty.h"

#include <fmt/format.h>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/Utility.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "shop/ShopManager.h"
#include "shop/screens/packs/PanelPopupPackInfo.h"
#include "tackle/EquipManager.h"
#include "views/UIUtilityTables.h"
#include "views/items/ItemInfo.h"

void UISectionItemProperty::Bind(Binder& bind) {
    bind(FIELD(m_ItemName), FIELD(m_ItemCount), FIELD(m_BuyCount), FIELD(m_IconTexture), FIELD(m_TagIcon),
         FIELD(m_BuyCoinBtn), FIELD(m_BuyGoldBarBtn), FIELD(m_BuyPurchaseBtn), FIELD(m_PriceCoinCount),
         FIELD(m_PriceGoldBarCount), FIELD(m_PricePurchaseCount), FIELD(m_SoldOut), FIELD(m_SoldOutBtn),
         FIELD(m_EmptySlot), FIELD(m_CurationLockObj));
}

// The item and its three price buttons share one handler, so a tap on a button does the same as a
// tap on the item. The handler looks at the sender only to ignore the item itself while its
// empty-slot mark is on.
void UISectionItemProperty::OnWake() {
    Object().OnClick(this, &UISectionItemProperty::OnClickFunction);
    for (const Ref<SceneObject>& button : {m_BuyCoinBtn, m_BuyGoldBarBtn, m_BuyPurchaseBtn})
        button->OnClick(this, &UISectionItemProperty::OnClickFunction);
}

// Items are refilled in place, so whatever an earlier fill may have left is reset before anything
// is set. The pack flag has to be cleared before SetPicture, which raises it again for packs.
void UISectionItemProperty::InitItem(const CRefShopProduct& product) {
    m_Myinfo = &product;
    m_isInfo = false;
    m_Curationinfo.reset();
    m_isSoldOut = false;
    m_CurationInit = false;
    m_SoldOut->SetActive(false);
    m_SoldOutBtn->SetActive(false);
    m_EmptySlot->SetActive(false);
    m_CurationLockObj->SetActive(false);
    SetPriceButtons(product);
    const std::string tag = ShopManager::ShopitemTag(static_cast<ShopManager::ShopTagType>(product.SalesType));
    // An empty tag name means no badge; the sprite is then hidden and keeps its old name.
    m_TagIcon->SetActive(!tag.empty());
    if (!tag.empty()) m_TagIcon->SetSpriteName(tag);
    SetPurchaseLeft(product);
    SetPicture(product);
}

// An owned lure costs one unit for each card; for a new one the first card counts
// newFishMultiplier times. With unit 100, 5 cards and multiplier 10, the owned price is 500 and
// the new one 100 * (5 + 10 - 1) = 1400. Widening unit first makes the product 64-bit, so a high
// unit price does not overflow int.
int64_t UISectionItemProperty::CurationPrice(int unit, int cards, bool isOwned, int newFishMultiplier) {
    return int64_t{unit} * (isOwned ? cards : cards + newFishMultiplier - 1);
}

// The slot is copied into the item, so the item does not depend on the caller's record afterwards.
// A slot is never paid through the purchase button, so that one is hidden whatever the slot's
// cost.
void UISectionItemProperty::InitCurationItem(const CCurationSlotInfo& slot) {
    m_Myinfo = nullptr;
    m_Curationinfo = slot;
    m_CurationInit = true;
    m_CurationLockObj->SetActive(false);
    m_EmptySlot->SetActive(false);
    m_TagIcon->SetActive(false);
    m_BuyCount->SetActive(false);
    m_BuyPurchaseBtn->SetActive(false);
    const CRefFish* fish = DataManager::Instance().GetFishInfo(slot.LureID);
    // The price row is found by the fish's grade, not by the fish itself, so it cannot be looked
    // up without the fish. If either is missing, the name, picture and price are not filled.
    const CRefCuration* price = fish ? CReferenceManager::Instance().FindRefCuration(fish->Grade) : nullptr;
    if (!fish || !price) return;
    m_ItemName->SetText(Localize(fish->Name));
    // The picture stays hidden until OnLoadIcon gets the new texture; otherwise a reused item
    // would show the previous lure while the load runs.
    m_IconTexture->SetActive(false);
    AssetEnum type = AssetEnum::None;
    std::string assetID;
    bool showsLevel = false;
    if (UIUtility::GetFishIconAsset(fish, type, assetID, showsLevel))
        ResourceManager::AssetBundleLoad(assetID, type, {this, &UISectionItemProperty::OnLoadIcon});
    m_isSoldOut = slot.IsPurchased;
    m_SoldOut->SetActive(m_isSoldOut);
    m_SoldOutBtn->SetActive(m_isSoldOut);
    // A sold slot shows neither price button nor amount, so the ownership and price steps below
    // are skipped for it.
    if (m_isSoldOut) {
        m_BuyCoinBtn->SetActive(false);
        m_BuyGoldBarBtn->SetActive(false);
        m_ItemCount->SetText("");
        return;
    }
    m_ItemCount->SetText(fmt::format("X{0}", slot.Amount));
    // Coins are the one case tested: any other cost type is shown and priced in gold bars. The
    // same flag picks the button, the unit price and the label, which keeps the three in step.
    const bool isCoin = slot.CostType == ECostType::COIN;
    const bool isOwned = static_cast<bool>(EquipManager::Instance().GetLureInfo(fish->FishID));
    m_BuyCoinBtn->SetActive(isCoin);
    m_BuyGoldBarBtn->SetActive(!isCoin);
    const int unit = isCoin ? price->CoinPrice : price->GoldbarPrice;
    const int64_t total = CurationPrice(unit, slot.Amount, isOwned, price->NewFishMultiplier);
    (isCoin ? m_PriceCoinCount : m_PriceGoldBarCount)->SetText(Utility::GetNumberChange(total));
}

// The texture is set before the widget is shown, so an old picture does not flash up. A load that
// brings no texture leaves the widget as it was.
void UISectionItemProperty::OnLoadIcon(const LoadedAsset& loaded) {
    if (auto texture = loaded.AsTexture()) {
        m_IconTexture->SetTexture(std::move(texture));
        m_IconTexture->SetActive(true);
    }
}

void UISectionItemProperty::SetPriceButtons(const CRefShopProduct& product) {
    // A bundle's price depends on the amount chosen in the booster buy popup, so its button keeps the template's text.
    if (product.BundleGroup > 0) {
        m_BuyGoldBarBtn->SetActive(true);
        return;
    }
    const auto cost = static_cast<ECostType>(product.CostType);
    const std::string price = ShopManager::Instance().GetPriceString(cost, product.CostAmount, product.ProductID);
    // Each button is compared with the chosen one, so one call turns that button on and the other
    // two off.
    const auto show = [&](const Ref<SceneObject>& button, const Ref<Label>& label) {
        m_BuyCoinBtn->SetActive(button == m_BuyCoinBtn);
        m_BuyGoldBarBtn->SetActive(button == m_BuyGoldBarBtn);
        m_BuyPurchaseBtn->SetActive(button == m_BuyPurchaseBtn);
        label->SetText(price);
    };
    switch (cost) {
        case ECostType::COIN: show(m_BuyCoinBtn, m_PriceCoinCount); break;
        case ECostType::GOLDBAR: show(m_BuyGoldBarBtn, m_PriceGoldBarCount); break;
        case ECostType::IAP: show(m_BuyPurchaseBtn, m_PricePurchaseCount); break;
        // An unknown cost type changes neither the buttons nor their texts.
        default: break;
    }
}

// A limit of zero or less means the product has no limit to show. Otherwise the text is what is
// left of the limit: with a limit of 5 and 2 purchases made it reads "3/5".
void UISectionItemProperty::SetPurchaseLeft(const CRefShopProduct& product) {
    if (product.PurchaseableCount <= 0) {
        m_BuyCount->SetText("");
        m_BuyCount->SetActive(false);
        return;
    }
    const int left = product.PurchaseableCount - ShopManager::Instance().GetPurchaseCount(product.ID);
    m_BuyCount->SetActive(true);
    m_BuyCount->SetText(fmt::format("{}/{}", left, product.PurchaseableCount));
}

// Starts from the product's own name, amount and asset, lets the item type replace them, and
// writes the widgets once at the end. A bundle type still at None there means that the picture is
// loaded directly as an icon.
void UISectionItemProperty::SetPicture(const CRefShopProduct& product) {
    const DataManager& data = DataManager::Instance();
    std::string name = Localize(product.ItemName);
    std::string count = Utility::GetNumberChange(product.ItemAmount);
    std::string picture = product.AssetID;
    AssetEnum bundle = AssetEnum::None;
    m_PackID = 0;
    // Clearing the picture along with the texts also hides the texture and ends the method before
    // a load.
    const auto nothing = [&] {
        name.clear();
        count.clear();
        picture.clear();
    };
    switch (static_cast<EItemType>(product.ItemType)) {
        case EItemType::LURE: bundle = AssetEnum::FishIcon; break;
        case EItemType::EQUIP: nothing(); break;
        case EItemType::BOOSTER: {
            const CRefBoosterItem* booster = product.ItemKey > 0 ? data.GetBoosterInfo(product.ItemKey) : nullptr;
            if (!booster) {
                nothing();
                break;
            }
            // A booster shows how many the player already owns in place of the amount on sale.
            count = LocalizeFormat("Shop_Booster_Owned", EquipManager::Instance().GetMyBoosterCount(product.ItemKey));
            picture = booster->AssetID;
            break;
        }
        case EItemType::PACK:
        case EItemType::PACK_VARIATION: {
            // A pack tells what it holds before it is bought.
            const bool isPack = static_cast<EItemType>(product.ItemType) == EItemType::PACK;
            // A pack's key is the pack's own id, while a variation's key has to be resolved to its
            // pack. A key of zero or less gives pack 0, which is not looked up.
            const int packID = product.ItemKey <= 0 ? 0
                               : isPack             ? product.ItemKey
                                                    : ItemInfo::PackOfVariation(product.ItemKey);
            m_isInfo = isPack || product.ItemKey > 0;
            const CRefPack* pack = packID > 0 ? data.GetPack(packID) : nullptr;
            // A pack without a row shows nothing. A variation with a valid key but no pack row
            // still shows its name and amount, only without a picture.
            if (!pack && (isPack || product.ItemKey <= 0)) {
                nothing();
                break;
            }
            count = fmt::format("x{}", product.ItemAmount);
            picture = pack ? std::string(pack->AssetID) : std::string();
            bundle = AssetEnum::PackIcon;
            m_PackID = packID;
            break;
        }
        default: break;
    }
    m_ItemName->SetText(name);
    m_ItemCount->SetText(count);
    m_IconTexture->SetActive(!picture.empty());
    if (picture.empty()) return;
    if (bundle == AssetEnum::None) {
        if (auto icon = ResourceManager::LoadIcon(picture)) m_IconTexture->SetTexture(std::move(icon));
        return;
    }
    ResourceManager::AssetBundleLoad(picture, bundle, {this, &UISectionItemProperty::OnLoadIcon});
}

void UISectionItemProperty::OnClickFunction(SceneObject& go) {
    // An empty slot takes no touch on itself.
    if (&go == &Object() && m_EmptySlot->ActiveSelf()) return;
    // The slot is tested before the product because a curation fill sets no product. A sold slot
    // ends the tap here without a request.
    if (m_Curationinfo) {
        if (!m_isSoldOut) ShopManager::Instance().CurationWanted(*m_Curationinfo);
        return;
    }
    // The pack popup gets the product along with the pack, and the tap itself buys nothing.
    if (m_isInfo) {
        if (const CRefPack* pack = DataManager::Instance().GetPack(m_PackID)) {
            const Ref<PanelPopupPackInfo> popup = PanelRegistry::Instance().Get<PanelPopupPackInfo>();
            popup->SetPackInfo(pack, m_Myinfo, PanelPopupPackInfo::eOpenPackInfo::Shop);
            UIPopupPanelManager::PlayPopup(popup);
        }
        return;
    }
    if (!m_Myinfo) return;
    const CRefShopProduct& product = *m_Myinfo;
    ShopManager& shop = ShopManager::Instance();
    // A true answer lets the purchase go on; false ends the tap.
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
