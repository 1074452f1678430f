/*
 * Draws a lure card in two stages. `SetLureInfo` first fills what the reference tables know of the
 * fish, then, only if the player owns the lure, switches to the owned look and adds the level and
 * the cards. `ShowCards` draws the count against one level row's amount. The picture is requested
 * in the first stage and set later by `OnLoadAssetBundle`.
 */
#include "views/lures/cLureUIDataInfo.h"

#include <fmt/format.h>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "views/UIUtilityTables.h"

namespace {
constexpr const char* kReadySprite = "GaugeBar_Upgrade";
}  // namespace

void cLureUIDataInfo::Bind(Binder& bind) {
    bind(FIELD(goFishSizeGradation), FIELD(m_GroupActiveObj), FIELD(m_LureTexture), FIELD(m_LureName),
         FIELD(m_LureZoneInfo), FIELD(m_CardLevel), FIELD(m_GradeName), FIELD(m_GradeBack), FIELD(m_CardCount),
         FIELD(m_CardCountGauge), FIELD(m_CardCountGaugeBar), FIELD(m_LockGroup), FIELD(m_LevelUpIcon));
}

void cLureUIDataInfo::SetLureInfo(int lureID) {
    const DataManager& data = DataManager::Instance();
    const CRefFish* fish = lureID > 0 ? data.GetFishInfo(lureID) : nullptr;
    if (!fish) return;
    const auto grade = static_cast<EGrade>(fish->Grade);
    UIUtility::SetFishSizeGradation(goFishSizeGradation, fish->SizeCategory);
    m_LureName->SetText(Localize(fish->Name));
    if (const CRefMap* map = data.GetMapInfo(fish->MapID)) m_LureZoneInfo->SetText(Localize(map->Name));
    m_GradeName->SetText(UIUtility::GetFishGradeName(grade));
    m_GradeBack->SetColor(UIUtility::GetGradeBackColor(grade));
    // Cleared first because `ShowCards` only ever switches the icon on; a card refilled for
    // another lure would otherwise keep it.
    m_LevelUpIcon->SetActive(false);
    // The picture's widget is what ends the wait, so an answer after the card has gone reaches nothing.
    if (m_LureTexture) {
        // The lambda holds a bare pointer to this struct, so the struct must stay where it is
        // while a load can still answer.
        const auto onLoad = [this](const LoadedAsset& loaded) { OnLoadAssetBundle(loaded); };
        ResourceManager::AssetBundleLoad(fish->AssetID, AssetEnum::FishIcon, {m_LureTexture.Get(), onLoad});
    }

    const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(lureID);
    if (!lure) return;
    SetActive(true);
    m_CardLevel->SetText(LocalizeFormat("Profile_Level", lure->Level));
    m_CardLevel->SetColor(UIUtility::GetGradeBackColor(grade));

    const RowList<CRefLureLevel>* rows = data.GetLureLevelListInfo(fish->LevelUpGroupID);
    if (!rows || rows->empty()) return;
    const std::string gradeGauge = UIUtility::GetGaugeBarGradeName(grade);
    // The number of rows serves as the highest level.
    const bool isTopLevel = lure->Level >= static_cast<int>(rows->size());
    // With rows for levels 1 to 10, a lure at level 4 is measured against row 5. At level 10 there
    // is no row 11, so row 10's own amount is shown, without the level-up icon.
    for (const CRefLureLevel* row : *rows) {
        if (isTopLevel && row->Level == lure->Level) ShowCards(lure->Count, row->UpgradeCardAmount, gradeGauge, false);
        if (row->Level == lure->Level + 1) ShowCards(lure->Count, row->UpgradeCardAmount, gradeGauge, true);
    }
}

// `shortSprite` is the gauge's look while cards are still missing. Holding 3 of 10 gives "3/10"
// and a bar at 0.3; the casts keep the division from rounding down to 0.
void cLureUIDataInfo::ShowCards(int count, int amount, const std::string& shortSprite, bool marksReady) {
    const bool isReady = count >= amount;
    m_CardCount->SetText(fmt::format("{}/{}", count, amount));
    m_CardCountGaugeBar->SetValue(static_cast<float>(count) / static_cast<float>(amount));
    m_CardCountGauge->SetSpriteName(isReady ? kReadySprite : shortSprite);
    if (marksReady && isReady) m_LevelUpIcon->SetActive(true);
}

// The two groups get opposite states, so the owned and the locked look do not overlap.
void cLureUIDataInfo::SetActive(bool isOwned) {
    m_GroupActiveObj->SetActive(isOwned);
    m_LockGroup->SetActive(!isOwned);
}

void cLureUIDataInfo::OnLoadAssetBundle(const LoadedAsset& loaded) {
    // An answer without a texture leaves the earlier picture in place.
    if (auto texture = loaded.AsTexture()) m_LureTexture->SetTexture(std::move(texture));
}
