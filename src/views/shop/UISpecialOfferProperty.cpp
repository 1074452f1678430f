/*
 * Shows one item of a special offer and opens its information popup on a tap. ItemsOf splits a
 * product into card items, and InitItem shows one of them: it hides every group, stores the item,
 * then turns on the group of its type with name, count and picture. ShowGroup reads the stored
 * amount, and the picture helpers may test whether the group is active, so that order matters.
 * Pictures from bundles arrive later and are matched to the item by a running number.
 */
#include "views/shop/UISpecialOfferProperty.h"

#include <fmt/format.h>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "views/items/ItemInfo.h"

namespace {
/// An offer shows at most this many items of a package.
constexpr size_t kMostCards = 4;
}  // namespace

void UISpecialOfferProperty::Bind(Binder& bind) {
    bind(FIELD(m_PackGroup), FIELD(m_BoosterGroup), FIELD(m_EquipGroup), FIELD(m_LureGroup), FIELD(m_CoinGroup),
         FIELD(m_CashGroup), FIELD(m_LicenseGroup), FIELD(m_PackName), FIELD(m_BoosterName), FIELD(m_EquipName),
         FIELD(m_LureName), FIELD(m_CoinName), FIELD(m_CashName), FIELD(m_LicenseMapName), FIELD(m_PackCount),
         FIELD(m_BoosterCount), FIELD(m_EquipCount), FIELD(m_LureCount), FIELD(m_CoinCount), FIELD(m_CashCount),
         FIELD(m_LicenseCount), FIELD(m_PackImage), FIELD(m_BoosterImage), FIELD(m_EquipImage), FIELD(m_LureImage),
         FIELD(m_CoinImage), FIELD(m_CashImage), FIELD(m_LicenseImage), FIELD(m_LureGrade), FIELD(m_LureGradeBack));
}

void UISpecialOfferProperty::OnWake() { Object().OnClick(this, &UISpecialOfferProperty::OnClickFunction); }

void UISpecialOfferProperty::OnClickFunction(SceneObject& go) {
    // Reacts only when the tapped object is the card itself; the popup gets the item that InitItem
    // stored last.
    if (&go == &Object()) ItemInfo::OpenItemInfoPopup(m_ItemType, m_ItemKey, m_ItemAmount);
}

std::vector<cSepcialOfferItemInfo> UISpecialOfferProperty::ItemsOf(const CRefShopProduct& product) {
    std::vector<cSepcialOfferItemInfo> items;
    // Any product that is not a package is a single card made from its own type, key and amount.
    if (static_cast<EItemType>(product.ItemType) != EItemType::PACKAGE) {
        items.push_back({static_cast<EItemType>(product.ItemType), product.ItemKey, product.ItemAmount});
        return items;
    }
    // A package without rows yields an empty list, so a caller must be ready for no cards.
    if (const auto* rows = DataManager::Instance().GetPackage(product.ItemKey)) {
        for (const CRefPackage* row : *rows) {
            // Tested before the push: a package of six rows gives its first four, in table order.
            if (items.size() == kMostCards) break;
            items.push_back({static_cast<EItemType>(row->ItemType), row->ItemKey, row->ItemAmount});
        }
    }
    return items;
}

void UISpecialOfferProperty::ShowGroup(const Ref<SceneObject>& group, const Ref<Label>& name, const Ref<Label>& count,
                                       const std::string& text) {
    group->SetActive(true);
    // An empty text, passed when the item has no table row, leaves the label as it was; the count
    // is written either way.
    if (!text.empty()) name->SetText(text);
    count->SetText(fmt::format("x{}", m_ItemAmount));
}

void UISpecialOfferProperty::ShowBuiltIn(const Ref<TextureWidget>& picture, std::string_view asset) {
    // The picture counts as active only once its group is on, so this must follow ShowGroup.
    if (!picture->ActiveInHierarchy()) return;
    if (auto texture = ResourceManager::LoadIcon(asset)) picture->SetTexture(std::move(texture));
}

void UISpecialOfferProperty::ShowBundled(const Ref<TextureWidget>& picture, const std::string& asset, AssetEnum kind,
                                         bool onlyIfActive) {
    if (asset.empty()) return;
    // Captured by value as the number of this request. If item 1 asks for a picture and item 2 is
    // set before it comes, the callback holds 1 while m_shown is 2, and the picture is dropped.
    const int shown = m_shown;
    ResourceManager::AssetBundleLoad(asset, kind,
                                     {this, [this, picture, shown, onlyIfActive](const LoadedAsset& loaded) {
                                          if (shown != m_shown) return;
                                          // Tested on arrival rather than on request, as the card
                                          // may have been hidden while the bundle loaded.
                                          if (onlyIfActive && !picture->ActiveInHierarchy()) return;
                                          if (auto texture = loaded.AsTexture())
                                              picture->SetTexture(std::move(texture));
                                      }});
}

void UISpecialOfferProperty::InitItem(const cSepcialOfferItemInfo& item) {
    // Raised for every item, even one without a bundled picture, so that pictures still on their
    // way for the last item become stale.
    ++m_shown;
    // A card may be reused for an item of another type, so every group goes off before one comes
    // on.
    for (const Ref<SceneObject>& group :
         {m_PackGroup, m_BoosterGroup, m_EquipGroup, m_LureGroup, m_CoinGroup, m_CashGroup, m_LicenseGroup})
        group->SetActive(false);
    // Set before the switch, since ShowGroup prints m_ItemAmount and the cases look up m_ItemKey.
    m_ItemType = item.m_ItemType;
    m_ItemKey = item.m_ItemID;
    m_ItemAmount = item.m_ItemCount;
    const DataManager& data = DataManager::Instance();
    switch (m_ItemType) {
        case EItemType::COIN:
            ShowGroup(m_CoinGroup, m_CoinName, m_CoinCount, Localize("Coin"));
            ShowBuiltIn(m_CoinImage, "Icon_Coin1");
            break;
        case EItemType::GOLDBAR:
            ShowGroup(m_CashGroup, m_CashName, m_CashCount, Localize("Goldbar"));
            ShowBuiltIn(m_CashImage, "Icon_Cash1");
            break;
        case EItemType::LURE: {
            const CRefFish* fish = data.GetFishInfo(m_ItemKey);
            ShowGroup(m_LureGroup, m_LureName, m_LureCount, fish ? Localize(fish->Name) : std::string());
            // Without a fish row there is no grade or picture to set; the group and count already
            // show.
            if (!fish) break;
            const auto grade = static_cast<EGrade>(fish->Grade);
            m_LureGrade->SetText(UIUtility::GetFishGradeName(grade));
            m_LureGradeBack->SetColor(UIUtility::GetGradeBackColor(grade));
            ShowBundled(m_LureImage, fish->AssetID, AssetEnum::FishIcon, false);
            break;
        }
        case EItemType::EQUIP: {
            // The key is checked before it is narrowed to eight bits: 257 would otherwise turn
            // into 1 and show another rod.
            const CRefEquip* rod =
                m_ItemKey >= 1 && m_ItemKey <= UINT8_MAX ? data.GetEquipInfo(static_cast<uint8_t>(m_ItemKey)) : nullptr;
            ShowGroup(m_EquipGroup, m_EquipName, m_EquipCount, rod ? Localize(rod->Name) : std::string());
            if (rod) ShowBundled(m_EquipImage, rod->AssetID, AssetEnum::RodIcon, false);
            break;
        }
        case EItemType::BOOSTER: {
            const CRefBoosterItem* booster = m_ItemKey >= 1 ? data.GetBoosterInfo(m_ItemKey) : nullptr;
            ShowGroup(m_BoosterGroup, m_BoosterName, m_BoosterCount, booster ? Localize(booster->Name) : std::string());
            if (booster) ShowBuiltIn(m_BoosterImage, booster->AssetID);
            break;
        }
        case EItemType::PACK:
        case EItemType::PACK_VARIATION: {
            // A pack's key is the pack id itself, while a variation's key must first be resolved
            // to a pack. An id of 0 or less means no pack, which leaves the name and picture
            // alone.
            const int packID = m_ItemType == EItemType::PACK ? m_ItemKey
                               : m_ItemKey >= 1              ? ItemInfo::PackOfVariation(m_ItemKey)
                                                             : 0;
            const CRefPack* pack = packID > 0 ? data.GetPack(packID) : nullptr;
            ShowGroup(m_PackGroup, m_PackName, m_PackCount, pack ? Localize(pack->PackName) : std::string());
            // The only bundled picture that is also tested for being on view when it arrives.
            if (pack) ShowBundled(m_PackImage, pack->AssetID, AssetEnum::PackIcon, true);
            break;
        }
        case EItemType::PREMIUM_LICENSE: {
            // Map 0 stands for a key out of range and stops both lookups below.
            const auto map = m_ItemKey >= 1 && m_ItemKey <= UINT8_MAX ? static_cast<uint8_t>(m_ItemKey) : uint8_t{0};
            const CRefMap* row = map ? data.GetMapInfo(map) : nullptr;
            ShowGroup(m_LicenseGroup, m_LicenseMapName, m_LicenseCount, row ? Localize(row->Name) : std::string());
            // The name comes from the map row and the picture from the licence row, so either can
            // be set without the other.
            if (const CRefLicense* licence = map ? CReferenceManager::Instance().FindRefLicense(map) : nullptr)
                ShowBundled(m_LicenseImage, licence->AssetID, AssetEnum::LicenseIcon, false);
            break;
        }
        // Any other type leaves all groups hidden, though its type, key and amount are stored for
        // a tap.
        default: break;
    }
}
