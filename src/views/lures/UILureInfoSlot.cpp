/*
 * Draws a lure card: name, picture, grade, level and the cards towards the next level. Both
 * SetInfo overloads fill it from the fish's row, one with the count and level from EquipManager,
 * the other with those it is passed; ShowOwnedLook then picks between the fish group and the map
 * group. SetEquipSlot and SetSelectEquipSlot add the rod, licence, quest badge and event marks.
 * Pictures arrive later in OnLoadAssetBundle, and m_FishID is the fish that the badges and marks
 * ask about.
 */
#include "views/lures/UILureInfoSlot.h"

#include <fmt/format.h>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "fishing/BattleManager.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "views/UIUtilityTables.h"
#include "views/lures/UISelectLureBaseSlot.h"

void UILureInfoSlot::Bind(Binder& bind) {
    bind(FIELD(eLureInfoSlotType), FIELD(goFishInfoGroup), FIELD(goNoFishInfoGroup), FIELD(goMapFish), FIELD(goUpgrade),
         FIELD(goFishSizeGradation), FIELD(goFishMaxLevel), FIELD(goFishLevel), FIELD(lbFishName), FIELD(lbFishLevel),
         FIELD(lbCardCount), FIELD(pbCardCountGaugeBar), FIELD(spCardCountGaugeBar), FIELD(spGrade),
         FIELD(spGradeImage), FIELD(txtFishImage), FIELD(txtNoFishImage), FIELD(txtMapFishImage));
    // The grade's name and the battle's marks are left out of the cards that have no room for them.
    bind.Field("lbGradeName", lbGradeName);
    bind.Field("goEventSlot", goEventSlot);
    bind.Field("m_QuestGrid", m_QuestGrid);
    bind.Field("m_UIEquipSlot", m_UIEquipSlot);
    bind.Field("m_UILicenseSlot", m_UILicenseSlot);
    bind.Field("m_UIEventSlot", m_UIEventSlot);
}

bool UILureInfoSlot::ShowFish(const CRefFish& fish) {
    SetFishName(fish.Name);
    AssetEnum kind = AssetEnum::None;
    std::string asset;
    // Stays true unless GetFishIconAsset changes it; callers use the result to choose between the
    // fish look and the map look.
    bool hasLevel = true;
    if (UIUtility::GetFishIconAsset(&fish, kind, asset, hasLevel)) SetFishImage(asset, kind);
    UIUtility::SetFishGradeColor(fish.Grade, spGrade);
    SetFishGrade(fish.Grade);
    UIUtility::SetFishSizeGradation(goFishSizeGradation, fish.SizeCategory);
    return hasLevel;
}

void UILureInfoSlot::SetInfo(int FishID) {
    m_FishID = FishID;
    const CRefFish* fish = DataManager::Instance().GetFishInfo(FishID);
    // Without a row the card counts as a fish with a level and no level group.
    const bool hasLevel = fish ? ShowFish(*fish) : true;
    const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(FishID);
    // The name, grade and picture request are done by now if the fish has a row, so this only
    // picks the group for a lure that EquipManager doesn't have.
    if (!lure) {
        goNoFishInfoGroup->SetActive(true);
        goFishInfoGroup->SetActive(false);
        goMapFish->SetActive(false);
        return;
    }
    // Goes before ShowOwnedLook, which switches goUpgrade off for a card without a level; the
    // other way round, a full card count would switch it on again.
    SetCardCount(FishID, lure->Count, lure->Level, fish);
    ShowOwnedLook(fish ? *fish : CRefFish{}, lure->Level, hasLevel);
}

void UILureInfoSlot::SetInfo(int FishID, int FishCount, uint8_t FishLevel) {
    m_FishID = FishID;
    const CRefFish* fish = DataManager::Instance().GetFishInfo(FishID);
    // Unlike the overload above, this one draws nothing without a row.
    if (!fish) return;
    const bool hasLevel = ShowFish(*fish);
    SetCardCount(FishID, FishCount, FishLevel, fish);
    ShowOwnedLook(*fish, FishLevel, hasLevel);
}

void UILureInfoSlot::ShowOwnedLook(const CRefFish& fish, int level, bool hasLevel) {
    goNoFishInfoGroup->SetActive(false);
    goFishInfoGroup->SetActive(hasLevel);
    goMapFish->SetActive(!hasLevel);
    if (hasLevel) {
        SetFishLevel(fish.LevelUpGroupID, level, fish.LureType == static_cast<uint8_t>(ELureType::IN_MAP_FISH));
        return;
    }
    goUpgrade->SetActive(false);
    goFishMaxLevel->SetActive(false);
    goFishLevel->SetActive(false);
}

void UILureInfoSlot::SetFishName(const std::string& Name) { lbFishName->SetText(Localize(Name)); }

void UILureInfoSlot::SetFishImage(const std::string& AssetID, AssetEnum assetEnum) {
    ResourceManager::AssetBundleLoad(AssetID, assetEnum, {this, &UILureInfoSlot::OnLoadAssetBundle});
}

void UILureInfoSlot::SetFishGrade(uint8_t Grade) {
    if (IsUpgradeCard()) {
        UIUtility::SetLureUpgradeGrade(Grade, spGradeImage);
    } else {
        UIUtility::SetLureGrade(Grade, spGradeImage);
    }
    lbGradeName->SetText(UIUtility::GetFishGradeName(static_cast<EGrade>(Grade)));
}

void UILureInfoSlot::SetCardCount(int FishID, int CardCount, int CardLevel, const CRefFish* FishInfo) {
    const CRefFish* fish = FishInfo ? FishInfo : DataManager::Instance().GetFishInfo(FishID);
    const auto* rows = fish ? DataManager::Instance().GetLureLevelListInfo(fish->LevelUpGroupID) : nullptr;
    // The cards needed to reach a level stand in that level's own row, so a level 4 lure reads the
    // row of level 5. With no next row, the count, gauge and upgrade mark are left untouched.
    const CRefLureLevel* next = rows ? FindRow(rows, &CRefLureLevel::Level, CardLevel + 1) : nullptr;
    if (!next) return;
    const auto grade = static_cast<EGrade>(fish->Grade);
    lbCardCount->SetText(fmt::format("{}/{}", CardCount, next->UpgradeCardAmount));
    const bool isReady = CardCount >= next->UpgradeCardAmount;
    goUpgrade->SetActive(isReady);
    if (isReady) {
        spCardCountGaugeBar->SetSpriteName(IsUpgradeCard() ? "GaugeBar_Upgrade" : "GaugeBar_Square_Upgrade");
    } else {
        spCardCountGaugeBar->SetSpriteName(IsUpgradeCard() ? UIUtility::GetFishGaugeBar(grade)
                                                           : UIUtility::GetFishGaugeSquareBar(grade));
    }
    // The casts keep the fraction: 5 of 20 cards gives 0.25, where integers would give 0. Surplus
    // cards give more than 1, such as 1.5 for 30 of 20.
    pbCardCountGaugeBar->SetValue(static_cast<float>(CardCount) / static_cast<float>(next->UpgradeCardAmount));
}

void UILureInfoSlot::SetFishLevel(int LevelUpGroupID, int CurLevel, bool bMapFish) {
    const auto* rows = DataManager::Instance().GetLureLevelListInfo(LevelUpGroupID);
    // Takes the last row as the top, so the rows must be in rising level order. A group without
    // rows counts as not at the top, and the level is shown.
    const bool isTop = rows && !rows->empty() && CurLevel == rows->back()->Level;
    // A map lure at its top level shows neither mark.
    goFishMaxLevel->SetActive(isTop && !bMapFish);
    goFishLevel->SetActive(!isTop);
    if (!isTop) SetCurLevel(CurLevel);
}

void UILureInfoSlot::SetCurLevel(int Level) {
    // A level of 0 or less clears the text, so that none remains from an earlier fish.
    if (Level <= 0) return lbFishLevel->SetText("");
    lbFishLevel->SetText(LocalizeFormat(IsUpgradeCard() ? "Profile_Level" : "Fish_Level", Level));
}

void UILureInfoSlot::SetEquipSlot(int FishID, int64_t) {
    m_FishID = FishID;
    using Type = UISelectLureBaseSlot::eSelectEquipType;
    if (m_UIEquipSlot) {
        // The rod shown is the battle map's rod for the fish, whichever the card names.
        const EquipManager::Rod rod =
            EquipManager::Instance().GetEquipInfoByFish(BattleManager::Instance().MapID(), FishID);
        m_UIEquipSlot->SetActive(rod != nullptr);
        if (rod) {
            m_UIEquipSlot->SetInfo(0, FishID, Type::Equip);
            m_UIEquipSlot->SetEquipInfo(rod.get());
        }
    }
    SetLicenseAndQuestSlots(0);
    ShowMarks();
}

// Unlike SetEquipSlot, this passes the slot's index on and asks only whether a rod exists, without
// handing the rod to m_UIEquipSlot.
void UILureInfoSlot::SetSelectEquipSlot(int nSlotIndex, int FishID) {
    m_FishID = FishID;
    using Type = UISelectLureBaseSlot::eSelectEquipType;
    if (m_UIEquipSlot) {
        const bool hasRod = EquipManager::Instance().IsMyEquipByFish(BattleManager::Instance().MapID(), FishID);
        m_UIEquipSlot->SetActive(hasRod);
        if (hasRod) m_UIEquipSlot->SetInfo(nSlotIndex, FishID, Type::Equip);
    }
    SetLicenseAndQuestSlots(nSlotIndex);
    ShowMarks();
}

// Reads m_FishID, so callers set it first. The slot index reaches only the licence.
void UILureInfoSlot::SetLicenseAndQuestSlots(int nSlotIndex) {
    using Type = UISelectLureBaseSlot::eSelectEquipType;
    if (m_UILicenseSlot) m_UILicenseSlot->SetInfo(nSlotIndex, m_FishID, Type::License);
    // The quest badge always answers for the first slot.
    if (m_UIEventSlot && QuestManager::Instance().IsInProcessQuestListByFishID(m_FishID))
        m_UIEventSlot->SetInfo(0, m_FishID, Type::Quest);
}

void UILureInfoSlot::ShowMarks() {
    ShowMark(Quest, QuestManager::Instance().IsInProcessQuestListByFishID(m_FishID));
    const MastersManager& masters = MastersManager::Instance();
    // IsRunning comes first, so the fish is asked about only while the event runs; the rush below
    // works the same way.
    ShowMark(Masters, masters.IsRunning() && masters.IsUpdateMyRank(m_FishID));
    const FishRushManager& rush = FishRushManager::Instance();
    ShowMark(Rush, rush.IsRunning() && rush.CheckGoalFish(m_FishID));
    // Comes after all marks are switched, so that the grid is laid out with their final state.
    m_QuestGrid->Reposition();
}

void UILureInfoSlot::ShowMark(EventMark mark, bool shown) {
    // The mark is an index into goEventSlot; marks past the end of a card's shorter list are
    // skipped.
    if (mark < static_cast<int>(goEventSlot.size())) goEventSlot[mark]->SetActive(shown);
}

void UILureInfoSlot::OnLoadAssetBundle(const LoadedAsset& loaded) {
    auto texture = loaded.AsTexture();
    if (!texture) return;
    if (loaded.type == AssetEnum::MapIcon) {
        txtMapFishImage->SetTexture(std::move(texture));
    } else if (loaded.type == AssetEnum::FishIcon) {
        // Both widgets get the picture, because either the owned or the unowned group may be
        // showing. The copy must come first: after std::move the pointer can't be handed on again.
        txtFishImage->SetTexture(texture);
        txtNoFishImage->SetTexture(std::move(texture));
    }
}
