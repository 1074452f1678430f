/*
 * Shows one reward as a picture and an amount, and opens its information popup on a click.
 * SetItemImage stores the item and SetImage draws it: named icons appear at once through
 * ShowLocalTexture, while bundle icons arrive later in OnLoadIcon. Both paths end in ShowTexture,
 * which swaps the placeholder for the picture. The counter m_shownItem ties each bundle request to
 * the item it was made for.
 */
#include "views/items/UIRewardItem.h"

#include "assets/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "views/items/ItemInfo.h"

namespace {

constexpr std::string_view kCoinIcon = "Icon_Coin1";
constexpr std::string_view kGoldBarIcon = "Icon_Cash1";
/// A rod's id is the low byte of an equipment key.
constexpr int kRodIDMask = 0xFF;

}  // namespace

void UIRewardItem::Bind(Binder& bind) {
    bind(FIELD(TextureIcon), FIELD(LabelAmount), FIELD(TexturePack), FIELD(TextureGoods), FIELD(TextureBooster),
         FIELD(TextureEquip), FIELD(m_placeholder));
}

void UIRewardItem::OnWake() { Object().OnClick(this, &UIRewardItem::OnClickFunction); }

void UIRewardItem::OnClickFunction(SceneObject& go) {
    // Only a click on the slot's own object counts. Before the first SetItemImage the key is 0,
    // for which no popup opens.
    if (&go == &Object()) ItemInfo::OpenItemInfoPopup(m_ItemType, m_ItemKey, m_ItemAmount);
}

void UIRewardItem::SetItemImage(EItemType ItemType, int ItemKey, int ItemCnt, int /*Index*/) {
    SetActive(true);
    // Stored before drawing, because SetImage and later clicks read the item from these fields.
    m_ItemType = ItemType;
    m_ItemKey = ItemKey;
    m_ItemAmount = ItemCnt;
    SetImage();
}

void UIRewardItem::SetImage() {
    // Raised before any load below, so that requests of earlier items no longer match in
    // OnLoadIcon: a picture asked for at 2 is dropped once the counter is 3.
    ++m_shownItem;
    for (const auto& texture : {TextureIcon, TexturePack, TextureGoods, TextureBooster, TextureEquip}) {
        texture->Object().SetActive(false);
    }
    m_placeholder->SetActive(true);
    const DataManager& data = DataManager::Instance();
    const int maxMap = AccountManager::Instance().MaxUnLockMap();
    switch (m_ItemType) {
        case EItemType::COIN: ShowLocalTexture(kCoinIcon, TextureGoods); break;
        case EItemType::GOLDBAR: ShowLocalTexture(kGoldBarIcon, TextureGoods); break;
        case EItemType::COIN_VARIATION:
            // The row serves only as a check: without one for this key and the highest unlocked
            // map, the placeholder stays.
            if (data.GetCoinVariation(m_ItemKey, maxMap)) ShowLocalTexture(kCoinIcon, TextureGoods);
            break;
        case EItemType::GOLDBAR_VARIATION:
            if (data.GetGoldbarVariation(m_ItemKey, maxMap)) ShowLocalTexture(kGoldBarIcon, TextureGoods);
            break;
        case EItemType::BOOSTER:
            if (const CRefBoosterItem* booster = data.GetBoosterInfo(m_ItemKey)) {
                ShowLocalTexture(booster->AssetID, TextureBooster);
            }
            break;
        case EItemType::LURE:
            if (const CRefFish* fish = CReferenceManager::Instance().FindRefFish(m_ItemKey)) {
                LoadBundleIcon(fish->AssetID, AssetEnum::FishIcon);
            }
            break;
        case EItemType::EQUIP:
            // Key 0x0203 gives rod 3: the mask drops everything above the low byte.
            if (const CRefEquip* rod = data.GetEquipInfo(static_cast<uint8_t>(m_ItemKey & kRodIDMask))) {
                LoadBundleIcon(rod->AssetID, AssetEnum::RodIcon);
            }
            break;
        case EItemType::PACK:
        case EItemType::PACK_VARIATION: {
            // A variation key names a group, so the pack shown depends on the player's highest
            // unlocked map.
            const int packID = m_ItemType == EItemType::PACK ? m_ItemKey : ItemInfo::PackOfVariation(m_ItemKey);
            if (const CRefPack* pack = data.GetPack(packID)) LoadBundleIcon(pack->AssetID, AssetEnum::PackIcon);
            break;
        }
        case EItemType::TUTORIAL_PACK:
            if (const CRefTutorialPack* pack = data.GetTutorialPack(m_ItemKey)) {
                LoadBundleIcon(pack->AssetID, AssetEnum::PackIcon);
            }
            break;
        default: break;
    }
    LabelAmount->SetText(std::to_string(m_ItemAmount));
}

void UIRewardItem::ShowLocalTexture(std::string_view name, Ref<TextureWidget> preferred) {
    ShowTexture(Target(preferred), ResourceManager::LoadIcon(name));
}

void UIRewardItem::ShowTexture(Ref<TextureWidget> target, std::shared_ptr<Texture> texture) {
    target->Object().SetActive(true);
    target->SetTexture(std::move(texture));
    m_placeholder->SetActive(false);
}

void UIRewardItem::LoadBundleIcon(const std::string& assetID, AssetEnum type) {
    // A row without an asset makes no request, and the placeholder stays.
    if (assetID.empty()) return;
    const int request = m_shownItem;
    ResourceManager::AssetBundleLoad(
        assetID, type, {this, [this, request](const LoadedAsset& loaded) { OnLoadIcon(loaded, request); }});
}

void UIRewardItem::OnLoadIcon(const LoadedAsset& loaded, int request) {
    // The slot may have been filled with another item while this picture was on its way.
    if (request != m_shownItem) return;
    const auto texture = loaded.AsTexture();
    if (!texture) return;
    const bool isPack = loaded.type == AssetEnum::PackIcon;
    // Checked before choosing a widget, since the choice below treats every kind but a pack as
    // equipment; fish pictures share that widget with rods.
    if (!isPack && loaded.type != AssetEnum::FishIcon && loaded.type != AssetEnum::RodIcon) return;
    ShowTexture(Target(isPack ? TexturePack : TextureEquip), texture);
}
