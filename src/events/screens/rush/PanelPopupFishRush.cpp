/*
 * Shows the fish rush in one of two views, a running round or a wait, and closes itself when the
 * countdown for that view ends. Refresh picks the view on each enabling and when the season stops.
 * A running round is drawn from the manager's records, with a loading look until there are some,
 * and each ranking answer draws it again through RefreshRunning. SetTimer arms the one countdown
 * that both views share, and OnUpdate drives it. The manager callbacks are registered once in
 * OnWake and can arrive while the popup is hidden, so the drawing methods check ActiveSelf first.
 */
#include "events/screens/rush/PanelPopupFishRush.h"

#include "common/Cooldown.h"
#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "events/screens/EventGoals.h"
#include "events/screens/EventRoutes.h"
#include "events/screens/UIEventOfferBanner.h"
#include "events/screens/rush/UIFishRushRanking.h"
#include "events/screens/rush/UIFishRushTarget.h"
#include "messages/RankingMessages.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"
#include "shop/ShopManager.h"
#include "tackle/EquipManager.h"
#include "views/events/EventTexts.h"

namespace {

// Shown for the points and the next goal while there is no number to give.
constexpr std::string_view kNoValue = "-";

}  // namespace

void PanelPopupFishRush::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(BtnClose), FIELD(BtnQuest), FIELD(BtnMasters), FIELD(LabelPrevFinishedTime), FIELD(LabelFinishedTime),
         FIELD(m_RankToolTip), FIELD(m_QuestBreakMessage), FIELD(GoInReady), FIELD(LabelReadyTime), FIELD(GoRunning),
         FIELD(BtnReward), FIELD(LabelTotalPoint), FIELD(LabelNextGoal), FIELD(GoLoading), FIELD(GoNextGoalTextBox));
    bind(FIELD(m_Target), FIELD(m_Ranking), FIELD(m_Offer), FIELD(m_offerSectionID));
}

void PanelPopupFishRush::OnWake() {
    for (const auto& button : {BtnClose, BtnQuest, BtnMasters, BtnReward}) {
        button->OnClick(this, &PanelPopupFishRush::OnClickFunction);
    }
    m_Target->FishButton()->OnClick(this, [this](SceneObject&) { OnClickFish(); });
    m_Offer->Clicked.Add(this, [this] {
        ShopManager::Instance().OnShopOpen(ESectionType::DAILY_OFFER, m_offerSectionID);
        OutNow();
    });
    FishRushManager& rush = FishRushManager::Instance();
    // Every ranking answer redraws the running view, also while the popup is hidden.
    rush.InitUpdateMyRank({this, &PanelPopupFishRush::RefreshRunning});
    // A call while the popup is hidden stores the target time but draws and closes nothing, since
    // UpdateTimer checks ActiveSelf; Refresh then disarms it on the next opening.
    rush.AddInSettlement({this, &PanelPopupFishRush::SetTimer});
    rush.SeasonStopped.Add(this, &PanelPopupFishRush::Refresh);
    MastersManager::Instance().AddUIRefreshCallback({this, &PanelPopupFishRush::SetOffer});
}

void PanelPopupFishRush::OnEnable() {
    // Paired with OnDisable, so the model is drawn only while the popup is enabled.
    m_Target->DrawModel(true);
    Refresh();
}

void PanelPopupFishRush::OnDisable() { m_Target->DrawModel(false); }

void PanelPopupFishRush::OnIn(bool) {
    // Cleared on every opening, or a close by button or back would still count when the popup next
    // goes out for another reason.
    m_IsClickClose = false;
    // On every opening, so that it reads in a language chosen since.
    m_RankToolTip->SetText(EventTexts::RankingRefreshText("Rush_Info_desc"));
}

// The flag is true only after the close button or the back button; leaving for another screen or
// running out of time passes false.
void PanelPopupFishRush::OnOut() { QuestManager::Instance().OpenQuestPopup(m_IsClickClose); }

void PanelPopupFishRush::OnBackButton() {
    m_IsClickClose = true;
    OutNow();
}

void PanelPopupFishRush::Refresh() {
    if (!ActiveSelf()) return;
    // Each drawing starts the countdown it needs: one left from an earlier opening, or from a settlement that began
    // or ended while the popup was away, would close it at once.
    m_IsTime = false;
    // Until SetGoalFish finds the fish again, a tap on the card does nothing.
    m_refFish = nullptr;
    LabelPrevFinishedTime->SetActive(false);
    LabelFinishedTime->SetActive(false);
    GoLoading->SetActive(false);
    SetOffer();
    FishRushManager& rush = FishRushManager::Instance();
    if (rush.IsPlayingRound()) {
        GoInReady->SetActive(false);
        GoRunning->SetActive(false);
        // The manager decides whether a new ranking is due. The answer comes back through the
        // callback registered in OnWake, not here.
        if (rush.IsUpdateOpenPopupRankTime()) {
            rush.InitOpenPopupRankTime();
            rush.SendSearchRushRankingReq(false);
        }
        // Records already held are drawn at once, even if a newer ranking has just been asked for;
        // the loading look is for an empty list only.
        rush.RecordInfos().empty() ? SetRunningDefault() : RefreshRunning();
        return;
    }
    GoInReady->SetActive(true);
    GoRunning->SetActive(false);
    // Before the season the countdown aims at its start. In a running new season that can no
    // longer be joined it aims at the end. In the other cases none is armed, and the popup does
    // not close by itself.
    if (!rush.IsRunning()) {
        SetTimer(rush.StartTime());
    } else if (rush.IsNewSeason()) {
        // A season that can still be joined is being joined by the client.
        if (rush.PossibleJoin()) {
            GoInReady->SetActive(false);
        } else {
            SetTimer(rush.EndTime());
        }
    }
    m_Ranking->Clear();
}

// Arms no countdown, so the loading text stays until RefreshRunning calls SetTimer.
void PanelPopupFishRush::SetRunningDefault() {
    LabelFinishedTime->SetActive(true);
    LabelFinishedTime->SetText(Localize("Rush_finishedin_Loading"));
    GoRunning->SetActive(true);
    m_Ranking->Clear();
    SetGoalFish();
    m_Target->SetStars(0);
    LabelNextGoal->SetText(kNoValue);
    LabelTotalPoint->SetText(kNoValue);
    GoNextGoalTextBox->SetActive(false);
    GoLoading->SetActive(true);
}

void PanelPopupFishRush::RefreshRunning() {
    // A ranking answer can come while the popup is hidden; the next OnEnable draws it from the
    // manager's records.
    if (!ActiveSelf()) return;
    FishRushManager& rush = FishRushManager::Instance();
    LabelPrevFinishedTime->SetActive(true);
    LabelFinishedTime->SetActive(true);
    GoRunning->SetActive(true);
    GoInReady->SetActive(false);
    GoLoading->SetActive(false);
    m_Ranking->Show(rush.RecordInfos());
    // Needed for an unranked player too: it sets m_refFish, which the ClearFish below leaves
    // alone, so OnClickFish still has a fish to open.
    SetGoalFish();
    if (const auto mine = rush.myRecordInfo()) {
        m_Target->SetStars(mine->StarCnt);
        LabelTotalPoint->SetText(std::to_string(mine->Point));
        SetNextGoal(mine->Rank);
    } else {
        // Until the player ranks the card shows no fish; the event list's card and the goal's tooltip name it.
        m_Target->ClearFish();
        m_Target->SetStars(0);
        LabelTotalPoint->SetText(kNoValue);
        LabelNextGoal->SetText(kNoValue);
        GoNextGoalTextBox->SetActive(false);
    }
    // Kept last because a round that is already over makes SetTimer close the popup at once.
    SetTimer(rush.RoundEndTime());
}

void PanelPopupFishRush::SetGoalFish() {
    FishRushManager& rush = FishRushManager::Instance();
    // Without a season row m_refFish keeps its value, which is null right after Refresh.
    if (rush.RefRushSeason()) m_refFish = DataManager::Instance().GetFishInfo(rush.GoalFishID());
    const bool ownsLure = m_refFish && EquipManager::Instance().GetLureInfo(m_refFish->FishID);
    // The no-lure mark needs a known fish; with none, the mark is off and the card is cleared.
    m_Target->ShowNoLure(m_refFish && !ownsLure);
    if (m_refFish) {
        m_Target->SetFish(*m_refFish, ownsLure);
    } else {
        m_Target->ClearFish();
    }
}

void PanelPopupFishRush::SetNextGoal(int rank) {
    FishRushManager& rush = FishRushManager::Instance();
    const CRefRushSeason* season = rush.RefRushSeason();
    // No goal, whether for want of a season row or because NextGoalPoint gives none, hides the
    // text box and writes the dash.
    const std::optional<int> goal =
        season ? EventGoals::NextGoalPoint(DataManager::Instance().GetRushReward(season->RewardGroupID), rank, rush)
               : std::nullopt;
    GoNextGoalTextBox->SetActive(goal.has_value());
    LabelNextGoal->SetText(goal ? LocalizeFormat("Rush_NextGoal", *goal) : std::string(kNoValue));
}

void PanelPopupFishRush::SetOffer() {
    FishRushManager& rush = FishRushManager::Instance();
    const CRefRushSeason* season = rush.RefRushSeason();
    const CRefRushFishRotation* rotation =
        season ? DataManager::Instance().GetRushFishRotation(season->GoalFishRotationID, rush.GoalFishID()) : nullptr;
    // Without a rotation row for the present goal fish the banner stays as it was.
    if (!rotation) return;
    CReferenceManager& tables = CReferenceManager::Instance();
    // TargetOffer picks the banner: 0 or less hides it, 1 offers the rotation's product until the
    // round ends, and 2 offers the masters season's product until the masters end. Any other value
    // shows the banner with no product and no end time. For 2 without a masters season row, the
    // banner is left unchanged.
    if (rotation->TargetOffer <= 0) {
        m_Offer->HideBanner();
    } else if (rotation->TargetOffer == 1) {
        m_Offer->Show(tables.FindRefShopProduct(rotation->RushProductID), rotation->OfferBannerAssetID,
                      rush.RoundEndTime());
    } else if (rotation->TargetOffer == 2) {
        MastersManager& masters = MastersManager::Instance();
        if (const CRefMastersSeason* row = masters.RefMastersSeason()) {
            m_Offer->Show(tables.FindRefShopProduct(row->MastersProductID), row->OfferBannerAssetID, masters.EndTime());
        }
    } else {
        m_Offer->Show(nullptr, {}, std::nullopt);
    }
}

void PanelPopupFishRush::SetTimer(std::optional<DateTime> targetTime) {
    m_targetTime = targetTime.value_or(DateTime());
    m_IsTime = true;
    // No remaining time gives -1, so the first UpdateTimer after this writes the text even if the
    // seconds equal those of the former countdown.
    m_BeforeTimeSec = -1;
    // Fills the labels now instead of on the next frame; a target already past closes the popup
    // within this call.
    UpdateTimer();
}

void PanelPopupFishRush::OnUpdate() { UpdateTimer(); }

void PanelPopupFishRush::UpdateTimer() {
    if (!m_IsTime || !ActiveSelf()) return;
    const TimeSpan remaining = m_targetTime - ServerNow();
    if (remaining.TotalSeconds() > 0) {
        const int seconds = static_cast<int>(remaining.TotalSeconds());
        // Runs every frame but writes only when the whole second changes. At 12 seconds left the
        // first frame stores 12 and sets the text; later frames return here until the count reads
        // 11.
        if (seconds == m_BeforeTimeSec) return;
        m_BeforeTimeSec = seconds;
        const std::string text = GetTimer(remaining);
        // Both labels get the text, so the countdown need not know which view is visible.
        LabelFinishedTime->SetText(text);
        LabelReadyTime->SetText(text);
        return;
    }
    const std::string zero = GetTimer(TimeSpan());
    LabelFinishedTime->SetText(zero);
    LabelReadyTime->SetText(zero);
    // Disarmed before closing, so that later frames do not call CloseAll again while the popup is
    // going out.
    m_IsTime = false;
    CloseAll();
}

void PanelPopupFishRush::CloseAll() {
    // The reward popup opens from this one and is closed along with it when the time runs out.
    EventRoutes::CloseNow(EventRoutes::kRushReward);
    OutNow();
}

std::string PanelPopupFishRush::GetTimer(TimeSpan span) { return EventTexts::RemainingTimeText(span); }

void PanelPopupFishRush::OnClickFunction(SceneObject& go) {
    // One handler serves four buttons and tells them apart by address. Only this branch sets the
    // flag that OnOut passes on.
    if (&go == BtnClose.Get()) {
        m_IsClickClose = true;
        OutNow();
    } else if (&go == BtnQuest.Get()) {
        OnClickQuest();
    } else if (&go == BtnMasters.Get()) {
        OnClickMasters();
    } else if (&go == BtnReward.Get()) {
        EventRoutes::Open(EventRoutes::kRushReward);
    }
}

void PanelPopupFishRush::OnClickQuest() {
    // The popup closes through the callback handed over here, not directly.
    EventRoutes::OnClickQuest(*m_QuestBreakMessage, m_questLockText, {this, [this] { OutNow(); }});
}

void PanelPopupFishRush::OnClickMasters() {
    MastersManager& masters = MastersManager::Instance();
    // A beginner with a reward to receive gets the request sent instead of the masters screen
    // opened. Otherwise the screen opens only if the tutorial allows it. Both of these close the
    // popup; if neither applies, the early return keeps it open.
    if (masters.CanReceiveReward() && masters.IsBeginner()) {
        masters.SendReceiveEventRewardReq();
    } else if (TutorialManager::CheckUIActive(TutorialManager::eTutorialUIActive::MainMaster)) {
        EventRoutes::Open(EventRoutes::kMasters);
    } else {
        return;
    }
    OutNow();
}

void PanelPopupFishRush::OnClickFish() {
    // Null when no goal fish was found, as in the waiting view, where Refresh has cleared it.
    if (!m_refFish) return;
    EventRoutes::OpenLure(*m_refFish, {this, [this] { OutNow(); }});
}
