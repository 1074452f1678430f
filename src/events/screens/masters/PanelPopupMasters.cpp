/*
 * Shows the masters season as a running view, a waiting view or neither, and leads on to the
 * ranking, the rewards, the quests and the rush. Refresh hides the parts that depend on the
 * season, reads MastersManager and switches on what fits, starting the countdown on the way.
 * RefreshRunning redraws only the player's figures and is also the handler given to the manager
 * for rank updates. The countdown is checked on each update and closes the popup when it runs out.
 * Leaving by any route passes through OnOut, which hands over to the quest popup.
 */
#include "events/screens/masters/PanelPopupMasters.h"

#include "common/Cooldown.h"
#include "core/localisation/Localization.h"
#include "core/popups/NoticePanel.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "events/screens/EventGoals.h"
#include "events/screens/EventRoutes.h"
#include "events/screens/UIEventOfferBanner.h"
#include "events/screens/masters/UIMastersFishList.h"
#include "messages/RankingMessages.h"
#include "protocol/AccountManager.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"
#include "shop/ShopManager.h"
#include "views/events/EventTexts.h"

namespace {

// Shown for the rank and the next goal while there is none to give; points fall back to 0 instead.
constexpr std::string_view kNoValue = "-";

}  // namespace

void PanelPopupMasters::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(BtnRanking), FIELD(BtnClose), FIELD(BtnQuest), FIELD(BtnRush), FIELD(LabelPrevFinishedTime),
         FIELD(LabelFinishedTime), FIELD(LabelTitle), FIELD(m_QuestBreakMessage), FIELD(GoInReady),
         FIELD(LabelReadyTime), FIELD(GoRunning), FIELD(FishList), FIELD(m_Offer), FIELD(BtnRewardDetail));
    // The offer's shop section is bound like the widgets, whereas its product, picture and end
    // time come from the season in SetOffer.
    bind(FIELD(LabelMyCurrentRank), FIELD(BtnCurrentMyRank), FIELD(LabelNextGoal), FIELD(LabelMyTotalPoint),
         FIELD(GoNextGoalTextBox), FIELD(m_offerSectionID));
}

void PanelPopupMasters::OnWake() {
    for (const auto& button : {BtnRanking, BtnClose, BtnQuest, BtnRush, BtnRewardDetail, BtnCurrentMyRank}) {
        button->OnClick(this, &PanelPopupMasters::OnClickFunction);
    }
    m_Offer->Clicked.Add(this, [this] {
        ShopManager::Instance().OnShopOpen(ESectionType::DAILY_OFFER, m_offerSectionID);
        OutNow();
    });
    FishList->SetClosePopupEvent({this, [this] { OutNow(); }});
    MastersManager& masters = MastersManager::Instance();
    // Both handlers are registered once and can be called while the popup is closed, which is why
    // Refresh and RefreshRunning begin by testing ActiveSelf.
    masters.InitUpdateMyRank({this, &PanelPopupMasters::RefreshRunning});
    masters.SeasonStopped.Add(this, &PanelPopupMasters::Refresh);
}

void PanelPopupMasters::OnEnable() { FishList->Hide(); }

void PanelPopupMasters::OnDisable() { FishList->Hide(); }

void PanelPopupMasters::OnIn(bool) {
    m_IsClickClose = false;
    // Close needs the flag after OutNow, but OnOut clears the public one. This copy outlives that,
    // and the next opening overwrites it.
    m_IsTutorialMasters = IsTutorialMasters;
    Refresh();
}

void PanelPopupMasters::OnOut() {
    // Tells the quest popup whether the player closed this one or it went away for another reason,
    // such as a shortcut or the end of the countdown. OnIn resets the flag, so an earlier close
    // does not count.
    QuestManager::Instance().OpenQuestPopup(m_IsClickClose);
    IsTutorialMasters = false;
}

void PanelPopupMasters::Refresh() {
    if (!ActiveSelf()) return;
    // All of these go off first, so that each branch below only has to switch on what it needs.
    LabelPrevFinishedTime->SetActive(false);
    LabelFinishedTime->SetActive(false);
    BtnRanking->SetActive(false);
    GoInReady->SetActive(false);
    GoRunning->SetActive(false);
    SetOffer();
    MastersManager& masters = MastersManager::Instance();
    LabelTitle->SetText(Localize(masters.SeasonNameKey().empty() ? "Masters_Main_Title" : masters.SeasonNameKey()));
    if (masters.IsRunning() && !masters.IsNewSeason()) {
        StartCountdown(masters.EndTime());
        // Beginners and other players have separate cool-downs for the same request. The cool-down
        // is restarted before sending, so reopening the popup soon after does not ask again.
        if (masters.IsBeginner() && masters.IsUpdateOpenPopupMyBeginnerRankTime()) {
            masters.InitOpenPopupMyBeginnerRankTime();
            masters.SendSearchMastersMyRankReq();
        } else if (!masters.IsBeginner() && masters.IsUpdateOpenPopupMyRankTime()) {
            masters.InitOpenPopupMyRankTime();
            masters.SendSearchMastersMyRankReq();
        }
        // An entry already held is drawn at once, without waiting for an answer; otherwise blank
        // figures stand until the manager calls RefreshRunning.
        masters.myRecordInfo() ? RefreshRunning() : SetRunningDefault();
    } else if (masters.IsRunning()) {
        // A season that can be joined is being joined by the client.
        const bool waits = masters.IsBeginner() ? masters.IsSettlemneting() : !masters.PossibleJoin();
        if (waits) {
            GoInReady->SetActive(true);
            StartCountdown(masters.EndTime());
        }
    } else {
        GoInReady->SetActive(true);
        // Outside a season the later of the two times is the target: with an end at 09:00 and the
        // next start at 10:00 it counts to 10:00.
        StartCountdown(std::max(masters.StartTime(), masters.EndTime()));
    }
}

void PanelPopupMasters::SetRunningDefault() {
    GoInReady->SetActive(false);
    GoRunning->SetActive(true);
    LabelPrevFinishedTime->SetActive(false);
    LabelNextGoal->SetText(kNoValue);
    GoNextGoalTextBox->SetActive(false);
    LabelMyTotalPoint->SetText("0");
    LabelMyCurrentRank->SetText(kNoValue);
    FishList->Show({});
}

// Leaves the countdown alone: the time labels it switches on are filled by UpdateTimer, from the
// target that Refresh set.
void PanelPopupMasters::RefreshRunning() {
    if (!ActiveSelf()) return;
    BtnRanking->SetActive(true);
    LabelPrevFinishedTime->SetActive(true);
    LabelFinishedTime->SetActive(true);
    GoRunning->SetActive(true);
    GoInReady->SetActive(false);
    const auto mine = MastersManager::Instance().myRecordInfo();
    // Without an entry the list is still shown, with no catches, so the previous ones do not
    // remain.
    FishList->Show(mine ? mine->FishInfos : RecordList<CMastersRankingFishInfo>{});
    if (!mine) {
        LabelNextGoal->SetText(kNoValue);
        GoNextGoalTextBox->SetActive(false);
        LabelMyTotalPoint->SetText("0");
        LabelMyCurrentRank->SetText(kNoValue);
        return;
    }
    LabelMyCurrentRank->SetText(EventTexts::RankText(mine->Rank));
    LabelMyTotalPoint->SetText(std::to_string(mine->Point));
    SetNextGoal(mine->Rank);
}

// Group 0 means that no reward table applies, so the lookup is skipped. That case and a rank with
// no further goal end alike: the box is hidden and the label shows the dash.
void PanelPopupMasters::SetNextGoal(int rank) {
    MastersManager& masters = MastersManager::Instance();
    const int group = masters.RewardGroupID();
    const std::optional<int> goal =
        group ? EventGoals::NextGoalPoint(DataManager::Instance().GetMastersReward(group), rank, masters)
              : std::nullopt;
    GoNextGoalTextBox->SetActive(goal.has_value());
    LabelNextGoal->SetText(goal ? LocalizeFormat("Masters_NextGoal", *goal) : std::string(kNoValue));
}

void PanelPopupMasters::SetOffer() {
    MastersManager& masters = MastersManager::Instance();
    // Beginners get no offer, so the season row is not even looked up for them.
    if (masters.IsBeginner()) {
        m_Offer->HideBanner();
        return;
    }
    const CRefMastersSeason* season = masters.RefMastersSeason();
    if (!season) {
        m_Offer->SetActive(true);
        return;
    }
    m_Offer->Show(CReferenceManager::Instance().FindRefShopProduct(season->MastersProductID),
                  season->OfferBannerAssetID, masters.EndTime());
}

void PanelPopupMasters::StartCountdown(DateTime target) {
    m_targetTime = target;
    m_IsTime = true;
    // No remaining time gives -1, so the first UpdateTimer after a start draws the text. A target
    // already past closes the popup from within this call.
    m_BeforeTimeSec = -1;
    UpdateTimer();
}

void PanelPopupMasters::OnUpdate() { UpdateTimer(); }

void PanelPopupMasters::UpdateTimer() {
    if (!m_IsTime || !ActiveSelf()) return;
    const TimeSpan remaining = m_targetTime - ServerNow();
    if (remaining.TotalSeconds() > 0) {
        const int seconds = static_cast<int>(remaining.TotalSeconds());
        // Runs on each update but rewrites the labels only when the whole second changes: once 59
        // is drawn, further calls return here until 58.
        if (seconds == m_BeforeTimeSec) return;
        m_BeforeTimeSec = seconds;
        const std::string text = EventTexts::RemainingTimeText(remaining);
        LabelFinishedTime->SetText(text);
        LabelReadyTime->SetText(text);
        return;
    }
    const std::string zero = EventTexts::RemainingTimeText(TimeSpan());
    LabelFinishedTime->SetText(zero);
    LabelReadyTime->SetText(zero);
    // Cleared before leaving, so that later updates do not close the popup a second time. The
    // ranking and reward popups opened from here go with it.
    m_IsTime = false;
    EventRoutes::CloseNow(EventRoutes::kMastersRanking);
    EventRoutes::CloseNow(EventRoutes::kMastersReward);
    OutNow();
}

void PanelPopupMasters::Close() {
    // Must be set before OutNow, since OnOut reads it.
    m_IsClickClose = true;
    OutNow();
    if (m_IsTutorialMasters) {
        EventRoutes::Open(EventRoutes::kTutorialQuest);
        m_IsTutorialMasters = false;
    }
}

void PanelPopupMasters::OnClickFunction(SceneObject& go) {
    if (&go == BtnClose.Get()) {
        Close();
    } else if (&go == BtnRanking.Get() || &go == BtnCurrentMyRank.Get()) {
        EventRoutes::Open(EventRoutes::kMastersRanking);
    } else if (&go == BtnRewardDetail.Get()) {
        EventRoutes::Open(EventRoutes::kMastersReward);
    } else if (&go == BtnQuest.Get()) {
        EventRoutes::OnClickQuest(*m_QuestBreakMessage, m_questLockText, {this, [this] { OutNow(); }});
    } else if (&go == BtnRush.Get()) {
        OnClickRush();
    }
}

void PanelPopupMasters::OnClickRush() {
    // The unlock level is read on the first click and then kept; -1 marks it as not read yet.
    if (m_unlockLevel < 0) m_unlockLevel = DataManager::Instance().GetRushConfig<int>("RushUnlockLevel");
    FishRushManager& rush = FishRushManager::Instance();
    // A waiting rush reward is claimed whatever the player's level; the level matters only for
    // entering. Below it the popup stays open under the notice.
    if (rush.CanReceiveReward()) {
        rush.SendReceiveEventRewardReq();
        OutNow();
    } else if (AccountManager::Instance().Level() >= m_unlockLevel) {
        EventRoutes::Open(EventRoutes::kRush);
        OutNow();
    } else {
        if (m_rushLockText.empty()) m_rushLockText = LocalizeFormat("Rush_Tab_Unlock", m_unlockLevel);
        UIPopupPanelManager::Instance().SetNoticePopup(
            {.type = NoticeType::None, .buttons = NoticeButtonType::Ok, .message = m_rushLockText});
    }
}
