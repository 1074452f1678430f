/*
 * Plays the sequence that follows a lure's level-up and then puts the popup back. OnLevelUpAni is
 * the script: it hides the top panel, reports the experience, waits for the start clip, then runs
 * the card bar, the new stats and the player's bar one after another as awaited routines. By then
 * the account holds the new values while m_UserLevel and m_UserExp still hold the old ones, and
 * the popup animates from the old pair to the new. OnUpgradeReset ends the state and copies the
 * account's values into that pair for the next level-up.
 */
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/util/UIUtility.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "lobby/PanelTop.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "shop/GiftManager.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/PanelPopupLure.h"
#include "views/lures/LureLook.h"
#include "views/lures/StatGauge.h"

namespace {

/// The card bar empties in half a second and fills in one.
constexpr float kDrainPerSecond = 2;
// The pause between the end of the level-up clip and the start of the end clip.
constexpr float kAfterStatsSeconds = 0.5f;

// A row holds the experience needed to reach its level from the one below, so the bar of a level 5
// player uses row 6. Callers test the result for null and skip their step without a row.
const CRefPlayerLevel* PlayerLevel(int level) { return CReferenceManager::Instance().FindRefPlayerLevel(level); }

}  // namespace

std::string PanelPopupLure::StartClipOf(const CRefFish& fish) const {
    return LureLook::IsMapLure(fish) ? m_MapLevelUpStartAniClip : m_FishLevelUpStartAniClip;
}

// Checks once per frame and returns at once when nothing is playing, so a step whose clip name is
// empty does not hold the sequence up.
Routine PanelPopupLure::WhilePlaying() {
    while (m_LevelUpAni->IsPlaying()) co_await NextFrame{};
}

Routine PanelPopupLure::OnLevelUpAni() {
    if (!m_SelectFishInfo || !m_LevelUpAni) co_return;
    for (const Ref<UILureFishProperty>& cell : m_FishList.Cells()) {
        if (cell && cell->ActiveInHierarchy() && cell != m_CenterFish) cell->OnLevelUpAni();
    }
    m_UpgradBack->SetActive(true);
    m_IsUpgrad = true;
    PanelRegistry::Instance().Get<PanelTop>()->SetActive(false);
    ShowExperienceGained();
    m_LabelUserLevel->SetText(LocalizeFormat("Profile_Level", m_UserLevel));
    m_LevelUpObj->SetActive(true);
    // Stays off until the cards have drained, so that it comes on together with the new level's
    // stats.
    m_LevelUpEffect->SetActive(false);
    if (const std::string clip = StartClipOf(*m_SelectFishInfo); !clip.empty()) m_LevelUpAni->Play(clip);
    co_await WhilePlaying();

    const int fishID = m_SelectFishInfo->FishID;
    const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(fishID);
    const CRefFish* fish = DataManager::Instance().GetFishInfo(fishID);
    const RowList<CRefLureLevel>* rows =
        fish ? DataManager::Instance().GetLureLevelListInfo(fish->LevelUpGroupID) : nullptr;
    const CRefLureLevel* current = lure ? FindRow(rows, &CRefLureLevel::Level, lure->Level) : nullptr;
    // Without the rows of the new level there is nothing to show: the sequence ends as it does after the stats.
    if (!lure || !fish || !current) {
        GiftManager::Instance().ProcessGiftPopup(nullptr);
        m_UpgradeResultBtn->SetActive(true);
        co_return;
    }
    // Null when the lure has reached the last row, a case that FillCards handles.
    const CRefLureLevel* next = FindRow(rows, &CRefLureLevel::Level, lure->Level + 1);

    // The order matters: the bar empties under the old card count, the level and stats change
    // while it is empty, and it fills against the price of the level after the new one.
    co_await DrainCards();
    if (!m_LevelUpAniClip.empty()) m_LevelUpAni->Play(m_LevelUpAniClip);
    m_LevelUpEffect->SetActive(true);
    ShowNewLevelStats(*fish, *current, *rows, lure->Level);
    co_await FillCards(*lure, fish, next, rows->size());

    co_await WhilePlaying();
    co_await Seconds{kAfterStatsSeconds};
    if (!m_LevelUpEndAniClip.empty()) m_LevelUpAni->Play(m_LevelUpEndAniClip);
    if (const CRefPlayerLevel* level = PlayerLevel(m_UserLevel + 1)) co_await FillPlayerBar(level->RequireExp);

    m_LabelUserLevel->SetText(LocalizeFormat("Profile_Level", AccountManager::Instance().Level()));
    // The level-up and map-unlock gifts that this level-up earned show one after another.
    GiftManager::Instance().ProcessGiftPopup(nullptr);
    m_UpgradeResultBtn->SetActive(true);
}

// Experience restarts at each level, so the gain is rebuilt from the old pair. With level 5 and 80
// points before, level 6 and 30 points now, and 100 required by row 6, it is 30 - 80 + 100 = 50.
// At level 7 the loop adds the requirement of row 7 as well.
void PanelPopupLure::ShowExperienceGained() {
    const CRefPlayerLevel* level = PlayerLevel(m_UserLevel + 1);
    if (!level) return;
    const AccountManager& account = AccountManager::Instance();
    m_UserPrograssBar->SetValue(StatGauge::Progress(m_UserExp, level->RequireExp));
    int gained = account.Exp() - m_UserExp;
    if (account.Level() != m_UserLevel) {
        gained += level->RequireExp;
        for (int each = m_UserLevel + 2; each <= account.Level(); ++each) {
            if (const CRefPlayerLevel* passed = PlayerLevel(each)) gained += passed->RequireExp;
        }
    }
    m_UserExpPoint->SetText(LocalizeFormat("Fish_Upgrade_EXP", gained));
}

Routine PanelPopupLure::DrainCards() {
    for (float shown = 1; shown > 0; shown -= kDrainPerSecond * Time().UnscaledDelta()) {
        m_CardCountGaugeBar->SetValue(shown, false);
        co_await NextFrame{};
    }
    m_CardCountGaugeBar->SetValue(0, false);
}

// The lure is taken by value, so the routine keeps its own copy across frames. The number of rows
// serves as the top level: with 10 rows, a level 10 lure shows the maximum and no bar.
Routine PanelPopupLure::FillCards(CPlayerLureInfo lure, const CRefFish* fish, const CRefLureLevel* next,
                                  size_t levels) {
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
        m_CardCountGauge->SetSpriteName(isShort ? UIUtility::GetGaugeBarGradeName(static_cast<EGrade>(fish->Grade))
                                                : "GaugeBar_Upgrade");
        // The arrow is only switched off here; with enough cards it stays as it was.
        if (isShort) m_UpgradeArrow->SetActive(false);
        target = std::min(1.0f, StatGauge::Progress(lure.Count, next->UpgradeCardAmount));
    }
    // The step is scaled by the target, so a bar that ends at 0.4 takes one second just like a
    // full one. A target of 0 skips the loop.
    for (float shown = 0; shown < target; shown += target * Time().UnscaledDelta()) {
        m_CardCountGaugeBar->SetValue(shown, false);
        co_await NextFrame{};
    }
    m_CardCountGaugeBar->SetValue(target, false);
    m_FishEffectObj->SetActive(false);
}

// Starts from the old experience, the value that ShowExperienceGained put on the bar. Unlike the
// card bars it runs on Delta and not on UnscaledDelta.
Routine PanelPopupLure::FillPlayerBar(float requireExp) {
    const AccountManager& account = AccountManager::Instance();
    const float target = StatGauge::Progress(account.Exp(), requireExp);
    float shown = StatGauge::Progress(m_UserExp, requireExp);
    if (account.Level() == m_UserLevel) {
        for (; shown < target; shown += Time().Delta()) {
            m_UserPrograssBar->SetValue(shown);
            co_await NextFrame{};
        }
        m_UserPrograssBar->SetValue(target);
        co_return;
    }
    // More levels run faster: one level gained gives a rate of 2, two levels a rate of 3.
    const float rate = static_cast<float>(account.Level() - m_UserLevel + 1);
    for (; shown < 1; shown += Time().Delta() * rate) {
        m_UserPrograssBar->SetValue(shown);
        co_await NextFrame{};
    }
    if (!m_UserLevelUpAniClip.empty()) m_LevelUpAni->Play(m_UserLevelUpAniClip);
    if (target > shown) {
        for (; shown < target; shown += Time().Delta() * rate) {
            m_UserPrograssBar->SetValue(shown);
            co_await NextFrame{};
        }
        if (!m_UserLevelUpAniClip.empty()) m_LevelUpAni->Play(m_UserLevelUpAniClip);
    }
    m_UserPrograssBar->SetValue(target);
}

// The top panel comes back even when no fish is selected; the rest needs the selection.
void PanelPopupLure::OnUpgradeReset() {
    PanelRegistry::Instance().Get<PanelTop>()->SetActive(true);
    if (!m_SelectFishInfo) return;
    if (const std::string clip = StartClipOf(*m_SelectFishInfo); !clip.empty()) m_LevelUpAni->Pose(clip, 0);
    m_UpgradBack->SetActive(false);
    OnRefreshFIsh();
    m_UpgradeResultBtn->SetActive(false);
    m_LevelUpObj->SetActive(false);
    // The new starting point, which the next level-up measures its gain from.
    m_UserLevel = AccountManager::Instance().Level();
    m_UserExp = AccountManager::Instance().Exp();
    m_IsUpgrad = false;
    m_LevelUpEffect->SetActive(false);
    SetFishState(m_SelectFishInfo);
}

void PanelPopupLure::OnRefreshFIsh() {
    for (const Ref<UILureFishProperty>& cell : m_FishList.Cells()) {
        if (cell && cell->ActiveInHierarchy())
            cell->SetFishInfo(cell->Info(), {this, &PanelPopupLure::OnClickBtnFunction});
    }
    m_MapTabs.Refresh({this, &PanelPopupLure::OnClickMap});
}
