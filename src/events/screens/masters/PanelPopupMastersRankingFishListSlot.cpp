/*
 * Draws one caught fish from its record and the reference tables, then lets two pictures arrive
 * later. Each Show takes a new number from m_shown and hands it to both loads; the load handlers
 * compare it with the current one before they touch a texture.
 */
#include "events/screens/masters/PanelPopupMastersRankingFishListSlot.h"

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "messages/FishingMessages.h"
#include "messages/RankingMessages.h"
#include "refdata/DataManager.h"
#include "views/events/UIMastersFishStars.h"

void PanelPopupMastersRankingFishListSlot::Bind(Binder& bind) {
    bind(FIELD(TextureLure), FIELD(LabelName), FIELD(SpriteEquipGrade), FIELD(LabelEquipLevel), FIELD(TextureEquip),
         FIELD(BtnEquip), FIELD(FishStar), FIELD(LabelPoint), FIELD(SpriteBack));
}

void PanelPopupMastersRankingFishListSlot::Show(const CMastersRankingFishInfo* fishInfo) {
    // Counted before the null check, so that hiding the slot also drops the pictures still loading
    // for it.
    const int request = ++m_shown;
    SetActive(fishInfo != nullptr);
    if (!fishInfo) return;
    DataManager& data = DataManager::Instance();
    if (const CRefFish* fish = data.GetFishInfo(fishInfo->FishID)) {
        LabelName->SetText(Localize(fish->Name));
        ResourceManager::AssetBundleLoad(
            fish->AssetID, AssetEnum::FishIcon,
            {this, [this, request](const LoadedAsset& loaded) { OnLoadFish(loaded, request); }});
    } else {
        LabelName->SetText("");
    }
    // The record may carry no rod: the level is then blank, the grade falls back to 0 and the rod
    // button is hidden.
    const CHookEquipInfo* rod = fishInfo->HookEquipInfo.get();
    LabelEquipLevel->SetText(rod ? std::to_string(rod->Level) : "");
    SpriteEquipGrade->SetSpriteName(
        UIUtility::GetLevelBackGradeName(static_cast<EGrade>(rod ? data.GetFishGrade(rod->FishID) : 0)));
    // GetEquipInfo is given a uint8_t. An ID of 300 would wrap to 44 in the cast and find another
    // rod's row, so an ID out of range counts as no equipment and the rod picture stays hidden.
    const CRefEquip* equip =
        rod && std::in_range<uint8_t>(rod->ID) ? data.GetEquipInfo(static_cast<uint8_t>(rod->ID)) : nullptr;
    BtnEquip->SetActive(rod != nullptr);
    TextureEquip->SetActive(equip != nullptr);
    if (equip) {
        ResourceManager::AssetBundleLoad(
            equip->AssetID, AssetEnum::RodIcon,
            {this, [this, request](const LoadedAsset& loaded) { OnLoadRod(loaded, request); }});
    }
    FishStar->Show(fishInfo->StarCnt);
    LabelPoint->SetText(std::to_string(fishInfo->Point));
}

void PanelPopupMastersRankingFishListSlot::OnLoadFish(const LoadedAsset& loaded, int request) {
    if (request != m_shown) return;
    // A load that gives no texture leaves the widget's present picture in place.
    if (auto texture = loaded.AsTexture()) TextureLure->SetTexture(std::move(texture));
}

void PanelPopupMastersRankingFishListSlot::OnLoadRod(const LoadedAsset& loaded, int request) {
    if (request != m_shown) return;
    if (auto texture = loaded.AsTexture()) TextureEquip->SetTexture(std::move(texture));
}
