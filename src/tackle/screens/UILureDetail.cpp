/*
 * Draws everything the lure screen shows about one selected lure: name and stats, the locked or
 * owned state, the price of the next level, and a picture rendered from a live fish model or
 * loaded as a map. ShowHeader and ShowLure fill the texts, gauges and buttons from the tables and
 * the player's data, while ShowAsset adds the picture once its asset is loaded. Map lures and fish
 * lures have separate groups of widgets, so many steps branch on the kind. After a level-up,
 * ShowNewLevelStats, DrainCards and FillCards bring the same widgets to the new level.
 */
#include "tackle/screens/UILureDetail.h"

#include <algorithm>

#include "assets/ResourceManager.h"
#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/mesh/Material.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "fishing/scene/FishBase.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "views/lures/LureLook.h"
#include "views/lures/StatGauge.h"

namespace {

// KgRate is stored in thousandths: 1500 stands for a factor of 1.5.
constexpr float kKgRateScale = 1000;
/// The card bar empties in half a second and fills in one.
constexpr float kDrainPerSecond = 2;

// A level gives a range of sizes, and the screen shows its middle: 10 to 20 counts as 15.
float MidSize(const CRefLureLevel& row) { return (row.MaxSize + row.MinSize) * 0.5f; }

EGrade GradeOf(const CRefFish& fish) { return static_cast<EGrade>(fish.Grade); }

/// The look of a fish that the player does not own yet: its outline alone.
std::shared_ptr<Material> LockMaterial() {
    // One material is made per screen in OnWake and shared by the renderers of a locked model.
    static const Color kLockColor = Color::FromBytes(0x0E, 0x2A, 0x47);
    auto material = std::make_shared<Material>(Shader::Silhouette);
    material->SetColor("color", kLockColor);
    return material;
}

}  // namespace

/// The ends of a lure's level table, which place its gauges, and the stats of the level being looked at.
struct UILureDetail::Stats {
    // Needs at least one row, and rows sorted by level, because the first and last row are taken
    // as the two ends of each gauge.
    Stats(const RowList<CRefLureLevel>& rows, const CRefFish& fish)
        : kgRate(fish.KgRate / kKgRateScale),
          midFirst(MidSize(*rows.front())),
          midLast(MidSize(*rows.back())),
          rateFirst(rows.front()->RightFishPercent),
          rateLast(rows.back()->RightFishPercent) {}

    // With a middle size of 15 and a factor of 1.5, the length shown is 22.5.
    float Length(const CRefLureLevel& row) const { return MidSize(row) * kgRate; }
    // Works on sizes without the factor, as midFirst and midLast are stored without it too.
    float LengthFill(const CRefLureLevel& row) const { return StatGauge::Fill(MidSize(row), midFirst, midLast); }
    float RateFill(const CRefLureLevel& row) const {
        return StatGauge::Fill(row.RightFishPercent, rateFirst, rateLast);
    }

    float kgRate, midFirst, midLast, rateFirst, rateLast;
    /// Of the lure's own level, once it has been met in the table.
    float length = 0, percent = 0;
};

void UILureDetail::Bind(Binder& bind) {
    bind(FIELD(m_FishGroup), FIELD(m_MapGroup), FIELD(txtFishImage), FIELD(m_MapTexture), FIELD(m_FishName),
         FIELD(m_FishGrade), FIELD(m_FishGradeBack), FIELD(m_LabelHP), FIELD(m_LabelLength), FIELD(m_LabelLengthPlus),
         FIELD(m_LabelTarget), FIELD(m_LabelTargetPlus), FIELD(m_HPGauge), FIELD(m_LengthGauge), FIELD(m_TargetGauge),
         FIELD(m_HPGaugeBar), FIELD(m_LengthGaugeBar), FIELD(m_LengthGaugePlusBar), FIELD(m_TargetGaugeBar),
         FIELD(m_TargetGaugePlusBar), FIELD(BtnAddOnHp), FIELD(BtnAddOnLenth), FIELD(BtnAddOnFishingProb),
         FIELD(m_RecordGroup), FIELD(m_StarGroup), FIELD(m_BestPoint), FIELD(m_StatGroup), FIELD(m_UpgradeGroup),
         FIELD(m_LockGroup), FIELD(m_MaxLevel), FIELD(m_UpgradeArrow), FIELD(m_CardLevel), FIELD(m_UpgradeMapGroup),
         FIELD(m_LockMapGroup), FIELD(m_MaxMapLevel), FIELD(m_UpgradeMapArrow), FIELD(m_CardMapCountGauge),
         FIELD(m_MapFishInfo), FIELD(m_CardCount), FIELD(m_CardCountGauge), FIELD(m_CardCountGaugeBar),
         FIELD(m_LevelUpAni), FIELD(m_LevelUpEffect), FIELD(m_FishEffectObj), FIELD(m_FishParent), FIELD(CameraFish));
    bind(FIELD(m_UpgradeBtnGroup), FIELD(m_SingleEquipBtn), FIELD(m_EquipBtn), FIELD(m_UpgradeBtn),
         FIELD(m_UpgradeResultBtn), FIELD(m_GoShopBtn), FIELD(m_SingleEquipBtnBack), FIELD(m_EquipBtnBack),
         FIELD(m_SingleEquipBtnLabel), FIELD(m_EquipBtnLabel), FIELD(m_UpgradePrice), FIELD(m_MapUnLockInfo));
}

void UILureDetail::OnWake() { m_LockMaterial = LockMaterial(); }

// Stamina comes from the fish and not from a level row, so the HP gauge is filled for locked lures
// as well.
void UILureDetail::ShowHeader(const CRefFish& fish) {
    ShowKind(LureLook::IsMapLure(fish));
    m_LabelHP->SetText(std::to_string(fish.Stamina));
    m_HPGaugeBar->SetValue(StatGauge::Fill(fish.Stamina, 0, CommonDefine::Values().FishMaxHP));
    m_FishName->SetText(Localize(fish.Name));
}

// Returns the row of the next level, or null when the lure is locked or has no further level. For
// a lure at level 3 of 10, rows 1 and 2 are passed over, row 3 fills the stats, and row 4 sets the
// price and the buttons and is returned.
const CRefLureLevel* UILureDetail::ShowLure(const CRefFish& fish, const RowList<CRefLureLevel>& rows) {
    const bool isMapLure = LureLook::IsMapLure(fish);
    const CRefMap* map = DataManager::Instance().GetMapInfo(fish.MapID);
    const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(fish.FishID);
    if (!isMapLure) ShowRecordAndGrade(fish, static_cast<bool>(lure));
    if (!lure) {
        ShowLocked(fish, map, isMapLure);
        return nullptr;
    }
    // Has to come before the rows are walked, since it clears the gains that ShowNextLevel may
    // write.
    ShowOwned(map, lure->Level, isMapLure, rows.size());
    Stats stats(rows, fish);
    const int level = lure->Level;
    const bool isTop = level >= static_cast<int>(rows.size());
    // Relies on ascending levels: the current row must be met before the next one, because the
    // gains are measured from the length and percent stored here.
    for (const CRefLureLevel* row : rows) {
        if (row->Level == level) {
            if (!isMapLure) ShowStats(*row, stats);
            stats.length = stats.Length(*row);
            stats.percent = row->RightFishPercent;
            // At the top no next row follows, so ShowNextLevel never runs and the single use
            // button has to be set up here.
            if (isTop) {
                m_UpgradeBtnGroup->SetActive(false);
                ShowUseButton(m_SingleEquipBtnBack, m_SingleEquipBtnLabel, lure->IsUsing, "FishingTap_UseLure");
                m_SingleEquipBtn->SetActive(true);
            }
        } else if (row->Level == level + 1) {
            return ShowNextLevel(fish, *lure, *row, stats, isMapLure);
        }
    }
    return nullptr;
}

void UILureDetail::ShowKind(bool isMapLure) {
    m_FishGroup->SetActive(!isMapLure);
    m_MapGroup->SetActive(isMapLure);
}

// The record needs both ownership and saved data, while the grade colours are set for a locked
// fish too.
void UILureDetail::ShowRecordAndGrade(const CRefFish& fish, bool isOwned) {
    const auto record = EquipManager::Instance().GetFishDataInfo(fish.FishID);
    m_RecordGroup->SetActive(isOwned && record);
    if (isOwned && record) {
        // Stars count from 0, so a best of 2 lights the first and second.
        for (size_t j = 0; j < m_StarGroup.size(); ++j) m_StarGroup[j]->SetActive(j < record->BestStarCnt);
        m_BestPoint->SetText(std::to_string(record->BestPoint));
    }
    const std::string gauge = UIUtility::GetGaugeBarGradeName(GradeOf(fish));
    for (const Ref<Sprite>& sprite : {m_LengthGauge, m_TargetGauge, m_HPGauge}) sprite->SetSpriteName(gauge);
    m_FishGradeBack->SetSpriteName(UIUtility::GetFishGradeBack(GradeOf(fish)));
    m_FishGrade->SetText(UIUtility::GetFishGradeName(GradeOf(fish)));
}

// Without the lure there is nothing to use or upgrade, so both button groups go off. An open map
// offers the shop instead, and a closed one shows the player level it requires.
void UILureDetail::ShowLocked(const CRefFish& fish, const CRefMap* map, bool isMapLure) {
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

// The number of rows is the top level: level 9 of 10 still shows the upgrade group, level 10 does
// not. Map lures return early, as the level label and the gains belong to the fish widgets.
void UILureDetail::ShowOwned(const CRefMap* map, int level, bool isMapLure, size_t levels) {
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
    ClearGains();
}

// ShowNextLevel writes a gain only when it is above zero, so without this reset the gains of the
// lure shown before would stay.
void UILureDetail::ClearGains() {
    m_LabelLengthPlus->SetText("");
    m_LabelTargetPlus->SetText("");
    m_LengthGaugePlusBar->SetValue(0);
    m_TargetGaugePlusBar->SetValue(0);
}

void UILureDetail::ShowStats(const CRefLureLevel& row, const Stats& stats) {
    m_LabelLength->SetText(UIUtility::GetFishSizeAddMeasure(stats.Length(row), "{0:F1}"));
    m_LengthGaugeBar->SetValue(stats.LengthFill(row));
    m_LabelTarget->SetText(Utility::SafeStringFormat("{0}%", row.RightFishPercent));
    m_TargetGaugeBar->SetValue(stats.RateFill(row));
}

// The label reads as a confirmation when the lure is already in use, and otherwise carries the
// given term.
void UILureDetail::ShowUseButton(Ref<Sprite> back, Ref<Label> label, bool isUsing, std::string_view idleTerm) {
    back->SetSpriteName("Btn_Blue");
    label->SetTerm(isUsing ? "CommonOk" : idleTerm);
}

// Chooses between two sets of buttons by the card count. With 5 of 10 cards the single use button
// stands alone; with 10 of 10 the upgrade group appears with its own use button and the price in
// coins. The coin balance plays no part here.
const CRefLureLevel* UILureDetail::ShowNextLevel(const CRefFish& fish, const CPlayerLureInfo& lure,
                                                 const CRefLureLevel& next, const Stats& stats, bool isMapLure) {
    m_CardCount->SetText(Utility::SafeStringFormat("{0}/{1}", lure.Count, next.UpgradeCardAmount));
    m_CardCountGaugeBar->SetValue(StatGauge::Progress(lure.Count, next.UpgradeCardAmount), false);
    const Ref<SceneObject>& arrow = isMapLure ? m_UpgradeMapArrow : m_UpgradeArrow;
    if (lure.Count < next.UpgradeCardAmount) {
        m_SingleEquipBtnBack->SetSpriteName("Btn_Blue");
        m_SingleEquipBtnLabel->SetTerm(lure.IsUsing ? "FishingTap_LureInUse2" : "FishingTap_UseLure");
        m_SingleEquipBtn->SetActive(true);
        (isMapLure ? m_CardMapCountGauge : m_CardCountGauge)
            ->SetSpriteName(UIUtility::GetGaugeBarGradeName(GradeOf(fish)));
        m_UpgradeBtnGroup->SetActive(false);
        arrow->SetActive(false);
        return &next;
    }
    m_CardCountGauge->SetSpriteName("GaugeBar_Upgrade");
    m_UpgradeBtnGroup->SetActive(true);
    m_EquipBtnBack->SetSpriteName(lure.IsUsing ? "Btn_Blue" : "Btn_Yellow");
    m_EquipBtnLabel->SetTerm(lure.IsUsing ? "CommonOk" : "FishingTap_UseLure");
    m_SingleEquipBtn->SetActive(false);
    arrow->SetActive(true);
    m_UpgradePrice->SetText(Utility::GetNumberChange(next.UpgradeCoinAmount));
    if (isMapLure) return &next;
    // The label shows the difference, but the plus bar gets the whole fill of the next level, the
    // same measure as the main bar.
    if (const float gain = stats.Length(next) - stats.length; gain > 0) {
        m_LabelLengthPlus->SetText(UIUtility::GetFishSizeAddMeasure(gain, "+{0:F1}"));
        m_LengthGaugePlusBar->SetValue(stats.LengthFill(next));
    }
    // A percent of 30 followed by 35 gives "+5%"; an equal or lower value leaves the cleared label
    // empty.
    if (const float gain = static_cast<float>(next.RightFishPercent) - stats.percent; gain > 0) {
        m_LabelTargetPlus->SetText(Utility::SafeStringFormat("+{0}%", gain));
        m_TargetGaugePlusBar->SetValue(stats.RateFill(next));
    }
    return &next;
}

// Both pictures stay off until ShowAsset or ShowModel has something to put in them.
void UILureDetail::HidePictures() {
    txtFishImage->SetActive(false);
    m_MapTexture->SetActive(false);
}

// A fish model is used only if its name matches the AssetID of the fish shown now, so a model
// loaded for an earlier selection does not replace the current one.
void UILureDetail::ShowAsset(const LoadedAsset& loaded, const CRefFish* shown) {
    if (!loaded.obj) return;
    if (loaded.type == AssetEnum::MapIcon) {
        if (auto texture = loaded.AsTexture()) {
            m_MapTexture->SetTexture(std::move(texture));
            m_MapTexture->SetActive(true);
        }
        return;
    }
    if (loaded.type == AssetEnum::Fish && shown && loaded.name == shown->AssetID) ShowModel(loaded, *shown);
}

void UILureDetail::ShowModel(const LoadedAsset& loaded, const CRefFish& fish) {
    const auto prefab = loaded.AsPrefab();
    if (!prefab || !m_FishParent) return;
    // The old model goes only after the new prefab has been checked, so a failed load keeps the
    // model that was there.
    if (m_FishModel) m_FishModel->Destroy();
    m_FishModel = prefab->Instantiate(*m_FishParent);
    m_FishModel->SetActive(true);
    // Multiplies the prefab's own scale, so its proportions are kept while the size category sets
    // how large it appears.
    m_FishModel->SetLocalScale(m_FishModel->LocalScale() * DataManager::Instance().GetFishSize(fish.SizeCategory));
    const Layer layer = m_FishParent->GetLayer();
    // The layer is set on each part of the tree and not on the root alone, so that the whole model
    // shares the layer of its parent.
    m_FishModel->ForEachInTree([layer](SceneObject& part) { part.SetLayer(layer); });
    // The prefab has to carry a FishBase somewhere in its tree, since the next lines use it
    // directly.
    m_FishBase = m_FishModel->GetComponentInChildren<FishBase>();
    m_FishBase->SetRefFish(&fish);
    m_FishBase->OnPlayFishAni(FishBase::eFishAniType::Idle, false);
    // Ownership is looked up at the time the model is built, and a lure gained later needs the
    // model built again to lose its outline look.
    if (!EquipManager::Instance().GetLureInfo(fish.FishID)) {
        for (const Ref<Renderer>& renderer : m_FishModel->GetComponentsInChildren<Renderer>()) {
            renderer->SetMaterial(m_LockMaterial);
        }
    }
    // The picture is the camera's render target, so without a camera the model is built but the
    // widget stays hidden.
    if (!CameraFish) return;
    txtFishImage->SetTexture(CameraFish->TargetTexture());
    txtFishImage->SetActive(true);
}

// Only the camera is switched; the model and the picture widget stay as they are.
void UILureDetail::DrawModel(bool isOn) { CameraFish->SetEnabled(isOn); }

// These are the buttons that ActionOf can name. A new button has to be added in both places, or
// its click ends as None.
Refs<SceneObject> UILureDetail::ActionButtons() const {
    return {m_SingleEquipBtn, m_EquipBtn, m_UpgradeBtn, m_UpgradeResultBtn, m_GoShopBtn};
}

// Compares by identity, so the button object itself must be passed and not one of its children.
// Both use buttons give the same action, whichever of the two layouts is on screen.
UILureDetail::Action UILureDetail::ActionOf(const SceneObject& button) const {
    if (&button == m_SingleEquipBtn.Get() || &button == m_EquipBtn.Get()) return Action::Use;
    if (&button == m_UpgradeBtn.Get()) return Action::Upgrade;
    if (&button == m_UpgradeResultBtn.Get()) return Action::Result;
    if (&button == m_GoShopBtn.Get()) return Action::Shop;
    return Action::None;
}

// The switch covers the named stats without a default; null is left for a value outside them.
Ref<SceneObject> UILureDetail::InfoButton(Stat stat) const {
    switch (stat) {
        case Stat::HP: return BtnAddOnHp;
        case Stat::Length: return BtnAddOnLenth;
        case Stat::FishingProb: return BtnAddOnFishingProb;
    }
    return nullptr;
}

// The gains are cleared first because they described the step that has just been taken. The gauge
// ends are worked out again from the same table, so old and new fills are comparable.
void UILureDetail::ShowNewLevelStats(const CRefFish& fish, const CRefLureLevel& current,
                                     const RowList<CRefLureLevel>& rows, int level) {
    ClearGains();
    ShowStats(current, Stats(rows, fish));
    m_CardLevel->SetText(LocalizeFormat("Profile_Level", level));
}

// At 60 frames per second each frame takes off 2 / 60, which empties the bar in about 30 frames.
// The last call sets an exact 0, as the loop ends at or below it without drawing.
Routine UILureDetail::DrainCards() {
    for (float shown = 1; shown > 0; shown -= kDrainPerSecond * Time().UnscaledDelta()) {
        m_CardCountGaugeBar->SetValue(shown, false);
        co_await NextFrame{};
    }
    m_CardCountGaugeBar->SetValue(0, false);
}

// Holds its own copy of the lure across frames, while the fish and the row are pointers that must
// stay valid until the end. A lure at the last level shows the maximum at once, without a fill.
Routine UILureDetail::FillCards(CPlayerLureInfo lure, const CRefFish* fish, const CRefLureLevel* next, size_t levels) {
    if (lure.Level >= levels) {
        m_UpgradeGroup->SetActive(false);
        m_MaxLevel->SetActive(true);
        m_FishEffectObj->SetActive(false);
        co_return;
    }
    m_UpgradeGroup->SetActive(true);
    m_MaxLevel->SetActive(false);
    float target = 0;
    if (next) {
        m_CardCount->SetText(Utility::SafeStringFormat("{0}/{1}", lure.Count, next->UpgradeCardAmount));
        const bool isShort = lure.Count < next->UpgradeCardAmount;
        m_CardCountGauge->SetSpriteName(isShort ? UIUtility::GetGaugeBarGradeName(GradeOf(*fish)) : "GaugeBar_Upgrade");
        if (isShort) m_UpgradeArrow->SetActive(false);
        // Limited to 1 because spare cards can exceed the price, such as 15 cards for a price of
        // 10.
        target = std::min(1.0f, StatGauge::Progress(lure.Count, next->UpgradeCardAmount));
    }
    // The target scales the step, so a bar ending at 0.5 moves half as fast as a full one and both
    // take a second.
    for (float shown = 0; shown < target; shown += target * Time().UnscaledDelta()) {
        m_CardCountGaugeBar->SetValue(shown, false);
        co_await NextFrame{};
    }
    m_CardCountGaugeBar->SetValue(target, false);
    // Switched off on this path and on the early return, so the effect ends with the routine in
    // both cases.
    m_FishEffectObj->SetActive(false);
}

void UILureDetail::ShowLevelUpEffect(bool shown) { m_LevelUpEffect->SetActive(shown); }

void UILureDetail::ShowResultButton(bool shown) { m_UpgradeResultBtn->SetActive(shown); }
