/*
 * Draws one event reward: the amount as text and one picture chosen by item type. Pictures come in
 * two ways: ShowLocal puts an icon on its widget at once, while LoadBundleIcon asks for an asset
 * bundle and OnLoadIcon shows the result later. Each draw first switches all four picture widgets
 * off, so one that finds no row or no texture shows the amount alone. The counter m_drawn ties a
 * bundle request to the draw that made it.
 */
#include "views/events/UIEventRewardItemSlot.h"

#include "assets/ResourceManager.h"
#include "core/util/Utility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"

void UIEventRewardItemSlot::Bind(Binder& bind) {
    bind(FIELD(texturePack), FIELD(textureMenory), FIELD(textureBooster), FIELD(textureEquipment), FIELD(labelAmount));
}

void UIEventRewardItemSlot::InitItem(const std::optional<ItemRewardInfo>& itemInfo) {
    if (!itemInfo) {
        Hide();
        return;
    }
    SetActive(true);
    InitItem(itemInfo->Type, itemInfo->Key, itemInfo->Amount);
}

void UIEventRewardItemSlot::InitItem(EItemType itemType, int itemKey, int itemAmount) {
    // Must rise before any load starts, since LoadBundleIcon copies the new value into its
    // request. If draw 4 asks for a rod and draw 5 follows, the rod's picture comes back with 4
    // and is dropped.
    ++m_drawn;
    for (const auto& texture : {texturePack, textureMenory, textureBooster, textureEquipment}) {
        texture->Object().SetActive(false);
    }
    const DataManager& data = DataManager::Instance();
    switch (itemType) {
        case EItemType::COIN: ShowLocal("Icon_Coin1", textureMenory); break;
        case EItemType::GOLDBAR: ShowLocal("Icon_Cash1", textureMenory); break;
        case EItemType::COIN_VARIATION: ShowLocal("Icon_Coin2", textureMenory); break;
        case EItemType::GOLDBAR_VARIATION: ShowLocal("Icon_Cash2", textureMenory); break;
        case EItemType::EQUIP:
            // The cast keeps the key's low eight bits, so key 258 (0x102) looks up rod 2.
            if (const CRefEquip* rod = data.GetEquipInfo(static_cast<uint8_t>(itemKey))) {
                LoadBundleIcon(rod->AssetID, AssetEnum::RodIcon);
            }
            break;
        case EItemType::FIXED_EQUIP:
            // The key names a fixed-equipment row here, and that row's EquipID leads to the rod
            // whose icon is shown.
            if (const CRefFixedEquip* fixed = CReferenceManager::Instance().FindRefFixedEquip(itemKey)) {
                if (const CRefEquip* rod = data.GetEquipInfo(static_cast<uint8_t>(fixed->EquipID))) {
                    LoadBundleIcon(rod->AssetID, AssetEnum::RodIcon);
                }
            }
            break;
        case EItemType::BOOSTER:
            if (const CRefBoosterItem* booster = data.GetBoosterInfo(itemKey)) {
                ShowLocal(booster->AssetID, textureBooster);
            }
            break;
        case EItemType::PACK:
            if (const CRefPack* pack = data.GetPack(itemKey)) LoadBundleIcon(pack->AssetID, AssetEnum::PackIcon);
            break;
        case EItemType::TUTORIAL_PACK:
            // A tutorial pack's key may name a row of the packs or one of the tutorial's own.
            if (const CRefPack* pack = data.GetPack(itemKey)) {
                LoadBundleIcon(pack->AssetID, AssetEnum::PackIcon);
            } else if (const CRefTutorialPack* tutorial = data.GetTutorialPack(itemKey)) {
                LoadBundleIcon(tutorial->AssetID, AssetEnum::PackIcon);
            }
            break;
        case EItemType::PACK_VARIATION:
            if (const CRefPack* pack = data.GetMapUnlockPack(itemKey)) {
                LoadBundleIcon(pack->AssetID, AssetEnum::PackIcon);
            }
            break;
        // Other types get no picture, yet the amount below is still written.
        default: break;
    }
    labelAmount->SetText(Utility::GetNumberChange(itemAmount));
}

void UIEventRewardItemSlot::ShowLocal(std::string_view name, const Ref<TextureWidget>& target) {
    const auto texture = ResourceManager::LoadIcon(name);
    // Leaves the widget off rather than showing it with no picture.
    if (!texture) return;
    target->Object().SetActive(true);
    target->SetTexture(texture);
}

void UIEventRewardItemSlot::LoadBundleIcon(const std::string& assetID, AssetEnum type) {
    if (assetID.empty()) return;
    const int request = m_drawn;
    ResourceManager::AssetBundleLoad(
        assetID, type, {this, [this, request](const LoadedAsset& loaded) { OnLoadIcon(loaded, request); }});
}

void UIEventRewardItemSlot::OnLoadIcon(const LoadedAsset& loaded, int request) {
    // The slot may show another item by the time this picture arrives.
    if (request != m_drawn) return;
    const auto texture = loaded.AsTexture();
    if (!texture) return;
    // The loaded asset's type picks the widget, which stays off until the picture is here; types
    // other than the two requested above are ignored.
    if (loaded.type == AssetEnum::PackIcon) {
        texturePack->Object().SetActive(true);
        texturePack->SetTexture(texture);
    } else if (loaded.type == AssetEnum::RodIcon) {
        textureEquipment->Object().SetActive(true);
        textureEquipment->SetTexture(texture);
    }
}
