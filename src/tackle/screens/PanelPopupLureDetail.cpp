/*
 * Fills the detail area for one lure, which is either a fish lure with stats or a map lure that
 * shows a map picture instead. SetFishState is the entry: it picks the layout, starts loading the
 * picture when the fish has changed, and then branches to ShowLocked or ShowOwned by whether the
 * player has the lure. For an owned lure it walks the level table, showing the current level's
 * figures and handing the row after it to ShowNextLevel, which sets up the card count, the buttons
 * and the gains. Widgets keep their state from one lure to the next, so each path also switches
 * off what another path may have left on.
 */
#include "assets/ResourceManager.h"
#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/PanelPopupLure.h"
#include "views/lures/LureLook.h"
#include "views/lures/StatGauge.h"

namespace {

// KgRate is stored in thousandths: 1500 means a factor of 1.5.
constexpr float kKgRateScale = 1000;

// A level gives a size range, and its middle stands for the level: 20 to 30 counts as 25.
float MidSize(const CRefLureLevel& row) { return (row.MaxSize + row.MinSize) * 0.5f; }

}  // namespace

/// The ends of a lure's level table, which place its gauges, and the stats of the level being looked at.
struct PanelPopupLure::Stats {
    // The table must not be empty, as its first and last rows are read here; they serve as the two
    // ends of both gauges.
    Stats(const RowList<CRefLureLevel>& rows, const CRefFish& fish)
        : kgRate(fish.KgRate / kKgRateScale),
          midFirst(MidSize(*rows.front())),
          midLast(MidSize(*rows.back())),
          rateFirst(rows.front()->RightFishPercent),
          rateLast(rows.back()->RightFishPercent) {}

    float Length(const CRefLureLevel& row) const { return MidSize(row) * kgRate; }
    // Uses the middle size without kgRate because the two ends are kept without it as well; mixing
    // scaled and unscaled sizes would misplace the bar.
    float LengthFill(const CRefLureLevel& row) const { return StatGauge::Fill(MidSize(row), midFirst, midLast); }
    float RateFill(const CRefLureLevel& row) const {
        return StatGauge::Fill(row.RightFishPercent, rateFirst, rateLast);
    }

    float kgRate, midFirst, midLast, rateFirst, rateLast;
    /// Of the lure's own level, once it has been met in the table.
    float length = 0, percent = 0;
};

// Does nothing for a null fish or one without level rows, leaving the lure shown before in place.
// It may be called again for the same fish to refresh its texts and buttons.
void PanelPopupLure::SetFishState(const CRefFish* FishInfo) {
    if (!FishInfo) return;
    const RowList<CRefLureLevel>* rows = DataManager::Instance().GetLureLevelListInfo(FishInfo->LevelUpGroupID);
    if (!rows || rows->empty()) return;
    const bool isMapLure = LureLook::IsMapLure(*FishInfo);
    ShowKind(isMapLure);
    const CRefMap* map = DataManager::Instance().GetMapInfo(FishInfo->MapID);
    const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(FishInfo->FishID);

    m_LabelHP->SetText(std::to_string(FishInfo->Stamina));
    // Stamina is measured against a maximum common to all fish, whereas the length and rate gauges
    // run between the ends of the lure's own level table.
    m_HPGaugeBar->SetValue(StatGauge::Fill(FishInfo->Stamina, 0, CommonDefine::Values().FishMaxHP));
    m_FishName->SetText(Localize(FishInfo->Name));
    // Only ShowNextLevel sets this again, so it stays null for a locked lure and for one at its
    // top level.
    m_SelectFishLevelInfo = nullptr;
    // Refreshing the same fish skips the load, so its picture is not hidden and fetched again.
    if (FishInfo != m_SelectFishInfo) {
        m_SelectFishInfo = FishInfo;
        LoadModel(*FishInfo, map, isMapLure);
    }
    if (!isMapLure) {
        const auto record = EquipManager::Instance().GetFishDataInfo(FishInfo->FishID);
        m_RecordGroup->SetActive(lure && record);
        if (lure && record) {
            // Stars light up from the first: a best count of 2 turns on indexes 0 and 1 and turns
            // off the others.
            for (size_t j = 0; j < m_StarGroup.size(); ++j) m_StarGroup[j]->SetActive(j < record->BestStarCnt);
            m_BestPoint->SetText(std::to_string(record->BestPoint));
        }
        const std::string gauge = UIUtility::GetGaugeBarGradeName(static_cast<EGrade>(FishInfo->Grade));
        for (const Ref<Sprite>& sprite : {m_LengthGauge, m_TargetGauge, m_HPGauge}) sprite->SetSpriteName(gauge);
        m_FishGradeBack->SetSpriteName(UIUtility::GetFishGradeBack(static_cast<EGrade>(FishInfo->Grade)));
        m_FishGrade->SetText(UIUtility::GetFishGradeName(static_cast<EGrade>(FishInfo->Grade)));
    }
    if (!lure) return ShowLocked(*FishInfo, map, isMapLure);

    ShowOwned(*FishInfo, map, lure->Level, isMapLure, rows->size());
    Stats stats(*rows, *FishInfo);
    const int level = lure->Level;
    // Levels are taken to run from 1 up to the number of rows, so with 10 rows level 10 is the
    // top.
    const bool isTop = level >= static_cast<int>(rows->size());
    // The rows must be in rising level order. The lure's own row stores the length and percent
    // that ShowNextLevel subtracts, so meeting the next row first would show its full values as
    // the gain.
    for (const CRefLureLevel* row : *rows) {
        if (row->Level == level) {
            if (!isMapLure) ShowStats(*FishInfo, *row, stats);
            stats.length = stats.Length(*row);
            stats.percent = row->RightFishPercent;
            if (isTop) {
                m_UpgradeBtnGroup->SetActive(false);
                ShowUseButton(m_SingleEquipBtnBack, m_SingleEquipBtnLabel, lure->IsUsing, "FishingTap_UseLure");
                m_SingleEquipBtn->SetActive(true);
            }
        } else if (row->Level == level + 1) {
            return ShowNextLevel(*FishInfo, *lure, *row, stats, isMapLure);
        }
    }
}

void PanelPopupLure::ShowKind(bool isMapLure) {
    m_FishGroup->SetActive(!isMapLure);
    m_MapGroup->SetActive(isMapLure);
}

// Both kinds answer through the same callback. A map lure without a map row requests nothing, so
// its picture stays hidden.
void PanelPopupLure::LoadModel(const CRefFish& fish, const CRefMap* map, bool isMapLure) {
    // The picture of the fish shown before stays hidden until the new one has arrived.
    txtFishImage->SetActive(false);
    m_MapTexture->SetActive(false);
    if (isMapLure) {
        if (map)
            ResourceManager::AssetBundleLoad(map->AssetID, AssetEnum::MapIcon,
                                             {this, &PanelPopupLure::OnLoadAssetBundle});
        return;
    }
    // With its scripts, so that the model comes with the fish component that plays its clips.
    ResourceManager::FishAssetBudnleLoad(fish.AssetID, {this, &PanelPopupLure::OnLoadAssetBundle},
                                         {.parse_attached_script = true});
}

// Shows a lure the player does not own. If its map is open, the shop button appears; otherwise the
// map's required level takes its place.
void PanelPopupLure::ShowLocked(const CRefFish& fish, const CRefMap* map, bool isMapLure) {
    m_UpgradeBtnGroup->SetActive(false);
    m_SingleEquipBtn->SetActive(false);
    m_MapFishInfo->SetActive(false);
    if (isMapLure) {
        m_LockMapGroup->SetActive(true);
        m_UpgradeMapGroup->SetActive(false);
        m_MaxMapLevel->SetActive(false);
    } else {
        m_LockGroup->SetActive(true);
        for (const Ref<SceneObject>& hidden : {m_StatGroup, m_UpgradeGroup, m_MaxLevel}) hidden->SetActive(false);
    }
    if (AccountManager::Instance().IsOpenMap(fish.MapID)) {
        m_MapUnLockInfo->SetActive(false);
        m_GoShopBtn->SetActive(true);
    } else if (map) {
        m_MapUnLockInfo->SetActive(true);
        m_MapUnLockInfo->SetText(LocalizeFormat("Map_Not_Open_Guide", map->ReqLevel));
        m_GoShopBtn->SetActive(false);
    }
}

// Undoes what ShowLocked switched on, then picks the upgrade or the top-level group. The upgrade
// and equip buttons are left to the level walk in SetFishState.
void PanelPopupLure::ShowOwned(const CRefFish&, const CRefMap* map, int level, bool isMapLure, size_t levels) {
    m_GoShopBtn->SetActive(false);
    m_MapUnLockInfo->SetActive(false);
    const bool isBelowTop = level < static_cast<int>(levels);
    if (isMapLure) {
        m_MapFishInfo->SetActive(true);
        if (map) m_MapFishInfo->SetText(LocalizeFormat("Fish_MapType_Guide", Localize(map->Name)));
        for (const Ref<SceneObject>& hidden : {m_StatGroup, m_LockMapGroup, m_MaxMapLevel}) hidden->SetActive(false);
        m_UpgradeMapGroup->SetActive(isBelowTop);
        return;
    }
    m_LockGroup->SetActive(false);
    m_UpgradeGroup->SetActive(isBelowTop);
    m_MaxLevel->SetActive(!isBelowTop);
    m_StatGroup->SetActive(true);
    m_CardLevel->SetText(LocalizeFormat("Profile_Level", level));
    // ShowNextLevel writes a gain only when there are enough cards and the value rises, so without
    // this the previous lure's gain would remain.
    ClearGains();
}

void PanelPopupLure::ClearGains() {
    m_LabelLengthPlus->SetText("");
    m_LabelTargetPlus->SetText("");
    m_LengthGaugePlusBar->SetValue(0);
    m_TargetGaugePlusBar->SetValue(0);
}

void PanelPopupLure::ShowStats(const CRefFish&, const CRefLureLevel& row, const Stats& stats) {
    m_LabelLength->SetText(UIUtility::GetFishSizeAddMeasure(stats.Length(row), "{0:F1}"));
    m_LengthGaugeBar->SetValue(stats.LengthFill(row));
    m_LabelTarget->SetText(Utility::SafeStringFormat("{0}%", row.RightFishPercent));
    m_TargetGaugeBar->SetValue(stats.RateFill(row));
}

// Takes the whole table so that the gauges keep the scale SetFishState gives them. The figures
// come from the row and the level label from the separate number, so the caller must pass a
// matching pair.
void PanelPopupLure::ShowNewLevelStats(const CRefFish& fish, const CRefLureLevel& current,
                                       const RowList<CRefLureLevel>& rows, int level) {
    ClearGains();
    ShowStats(fish, current, Stats(rows, fish));
    m_CardLevel->SetText(LocalizeFormat("Profile_Level", level));
}

void PanelPopupLure::ShowUseButton(Ref<Sprite> back, Ref<Label> label, bool isUsing, std::string_view idleTerm) {
    back->SetSpriteName("Btn_Blue");
    label->SetTerm(isUsing ? "CommonOk" : idleTerm);
}

// Expects the length and percent of the lure's own level in stats. With 12 of 20 cards only the
// single equip button shows; with 20 of 20 the upgrade group replaces it and shows the price and
// the gains.
void PanelPopupLure::ShowNextLevel(const CRefFish& fish, const CPlayerLureInfo& lure, const CRefLureLevel& next,
                                   const Stats& stats, bool isMapLure) {
    // Keeps a pointer to the table's row, not a copy, so the table has to outlive the selection.
    m_SelectFishLevelInfo = &next;
    m_CardCount->SetText(Utility::SafeStringFormat("{0}/{1}", lure.Count, next.UpgradeCardAmount));
    m_CardCountGaugeBar->SetValue(StatGauge::Progress(lure.Count, next.UpgradeCardAmount), false);
    const Ref<SceneObject>& arrow = isMapLure ? m_UpgradeMapArrow : m_UpgradeArrow;
    if (lure.Count < next.UpgradeCardAmount) {
        m_SingleEquipBtnBack->SetSpriteName("Btn_Blue");
        m_SingleEquipBtnLabel->SetTerm(lure.IsUsing ? "FishingTap_LureInUse2" : "FishingTap_UseLure");
        m_SingleEquipBtn->SetActive(true);
        (isMapLure ? m_CardMapCountGauge : m_CardCountGauge)
            ->SetSpriteName(UIUtility::GetGaugeBarGradeName(static_cast<EGrade>(fish.Grade)));
        m_UpgradeBtnGroup->SetActive(false);
        arrow->SetActive(false);
        return;
    }
    m_CardCountGauge->SetSpriteName("GaugeBar_Upgrade");
    m_UpgradeBtnGroup->SetActive(true);
    m_EquipBtnBack->SetSpriteName(lure.IsUsing ? "Btn_Blue" : "Btn_Yellow");
    m_EquipBtnLabel->SetTerm(lure.IsUsing ? "CommonOk" : "FishingTap_UseLure");
    m_SingleEquipBtn->SetActive(false);
    arrow->SetActive(true);
    m_UpgradePrice->SetText(Utility::GetNumberChange(next.UpgradeCoinAmount));
    if (isMapLure) return;
    // With a rate of 1.5 and middle sizes of 25 now and 27 next, the gain is 40.5 - 37.5 and reads
    // 3.0 after the plus sign.
    if (const float gain = stats.Length(next) - stats.length; gain > 0) {
        m_LabelLengthPlus->SetText(UIUtility::GetFishSizeAddMeasure(gain, "+{0:F1}"));
        // The bar gets the next level's whole fill and not just the gain, on the same scale as the
        // current bar.
        m_LengthGaugePlusBar->SetValue(stats.LengthFill(next));
    }
    if (const float gain = static_cast<float>(next.RightFishPercent) - stats.percent; gain > 0) {
        m_LabelTargetPlus->SetText(Utility::SafeStringFormat("+{0}%", gain));
        m_TargetGaugePlusBar->SetValue(stats.RateFill(next));
    }
}

// Passing the fish already selected rewrites its texts without loading the model again; with none
// selected the second call does nothing.
void PanelPopupLure::Retranslate() {
    OnRefreshFIsh();
    SetFishState(m_SelectFishInfo);
}
