/*
 * Draws one event card for whichever kind of event it is given: tutorial, normal, weekly or unlock
 * quest, rush or masters. Each filling method reads the managers, picks the first state that
 * applies and sets the panels, the quest state, the sort priority and the countdown. It then fills
 * the sub slot and ends in SetEventClose, which derives the layout from those panels and that
 * state. The list reads the priority and PossibleShow to order and show the cards. OnFrame runs
 * the countdown, and a click leads to the screen for the card's event kind.
 */
#include "events/screens/list/UIEventSlot.h"

#include "common/Cooldown.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/Utility.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "events/screens/EventRoutes.h"
#include "messages/RankingMessages.h"
#include "protocol/AccountManager.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"
#include "views/events/EventButtonTap.h"
#include "views/events/EventTexts.h"

namespace {

using enum EEventType;
using Gate = TutorialManager::eTutorialUIActive;
using Priority = UIEventSlot::ESlotSortPriority;
using State = UIEventSlot::EQuestState;

// Gives -1 when there is no record yet, which ShowEffect takes as an unknown rank.
template <class Record>
int RankOf(const std::shared_ptr<Record>& record) {
    return record ? record->Rank : -1;
}

std::string RankLine(int rank) { return LocalizeFormat("EventList_Rank", EventTexts::RankText(rank)); }

}  // namespace

void UIEventSlot::Bind(Binder& bind) {
    bind(FIELD(goTutorialTapGroup), FIELD(goTutorialTapRoot), FIELD(goTutorialTapFold), FIELD(goTutorialTapNotFold),
         FIELD(BtnEnterQuest), FIELD(m_UIEventSubSlot), FIELD(pbEventProgress), FIELD(lbEventProgress), FIELD(lbTitle),
         FIELD(lbDesc), FIELD(m_EndEventTime), FIELD(lbEventTime), FIELD(m_TimeGroup), FIELD(lbEventTimeInfo));
    bind(FIELD(m_RewardBack), FIELD(m_lbRewardBackInfo), FIELD(m_ProgressBack), FIELD(m_lbProgressBackInfo),
         FIELD(m_spRewardBack), FIELD(m_spProgressBack), FIELD(m_RankRewardBtn), FIELD(m_QuestGaugeGroup),
         FIELD(AnimationRankEffect));
}

// Each event kind waits for its own step of the tutorial. Both kinds of masters share a gate;
// normal, weekly and unlock quests and the rush fall under the general one. A card with no kind
// yet never opens.
bool UIEventSlot::IsOpenByTutorial(EEventType type) {
    switch (type) {
        case NONE: return false;
        case MASTERS:
        case BEGINNER_MASTERS: return TutorialManager::CheckUIActive(Gate::EventList_Master);
        case BEGINNER_QUEST: return TutorialManager::CheckUIActive(Gate::EventList_Tutorial);
        default: return TutorialManager::CheckUIActive(Gate::EventList_All);
    }
}

void UIEventSlot::OnWake() {
    ReadTimeTerms();
    Localization::Instance().Changed.Add(this, [this] {
        // A hidden card skips the change, because OnEnable reads the terms again when it returns.
        if (ActiveInHierarchy()) ReadTimeTerms();
    });
    // The button and both background panels lead to the same click, so a tap on a panel counts as
    // entering too.
    for (const auto& target :
         {BtnEnterQuest, Ref<SceneObject>(&m_spRewardBack->Object()), Ref<SceneObject>(&m_spProgressBack->Object())}) {
        target->OnClick(this, [this](SceneObject&) { OnClickEnter(); });
    }
}

void UIEventSlot::OnEnable() {
    // The language may have changed while the card was hidden, as it is in the folded list.
    ReadTimeTerms();
    // SetQuestInfo may have left a time to wait for while the card was hidden, when no routine
    // could be started. The wait is taken up here, and any earlier one is stopped so that two
    // don't run together.
    if (m_pendingEnterCheck && BtnEnterQuest->ActiveSelf()) {
        m_enterCheck.Stop();
        m_enterCheck = StartRoutine(OnEnterStartTimeCheck(*m_pendingEnterCheck));
    }
}

void UIEventSlot::ReadTimeTerms() {
    // No real second is -1, so the next DrawTime writes the label even if the second hasn't
    // changed; otherwise the old language would stay until the next tick.
    m_drawnSecond = -1;
    m_dayTime = Localize("PublicTimeDH");
    m_houreTime = Localize("PublicTimeHM");
    m_minutesTime = Localize("PublicTimeMS");
}

// The countdown

void UIEventSlot::StartCountdown(DateTime start, DateTime end) {
    // The time is drawn at once, so the label doesn't show the previous countdown until the next
    // frame. The remaining time is always measured to the end against the server's clock.
    m_StartTime = start;
    m_EndTime = end;
    m_IsTime = true;
    m_drawnSecond = -1;
    DrawTime(m_EndTime - ServerNow());
}

void UIEventSlot::OnFrame() {
    if (!m_IsTime) return;
    const TimeSpan span = m_EndTime - ServerNow();
    if (span.TotalSeconds() > 0) return DrawTime(span);
    // The flag is cleared before the callback below, so the end is reported once. The callback can
    // refill this card and start a new countdown, which clearing the flag afterwards would stop.
    m_IsTime = false;
    DrawTime(TimeSpan());
    // For an unlock card m_EventID holds the map, which is what the list looks it up by. The list
    // may remove this card during the call, so nothing follows it.
    if (m_eEventType == UNLOCKQUEST) QuestManager::Instance().CallbackUnlockQuestRefreshEvent(m_EventID);
}

void UIEventSlot::DrawTime(TimeSpan span) {
    // A time already past is drawn as zero, not as negative parts.
    if (span.TotalSeconds() < 0) span = TimeSpan();
    // The text changes once a second; the frames between leave it.
    const auto second = static_cast<int64_t>(span.TotalSeconds());
    // 59.9 and 59.1 seconds both cut down to 59, so the second draw is skipped. A label that has
    // been emptied meanwhile is written all the same.
    if (second == m_drawnSecond && !lbEventTime->Text().empty()) return;
    m_drawnSecond = second;
    std::string text;
    // The largest unit that isn't zero picks the format. 26 hours and 5 minutes passes 1, 2 and 5
    // to the day format, 90 minutes passes 1 and 30 to the hour format, and 45 seconds passes 0
    // and 45 to the last one.
    if (span.Days() >= 1) {
        text = Utility::SafeStringFormat(m_dayTime, span.Days(), span.Hours(), span.Minutes());
    } else if (span.TotalHours() >= 1) {
        text = Utility::SafeStringFormat(m_houreTime, span.Hours(), span.Minutes());
    } else {
        text = Utility::SafeStringFormat(m_minutesTime, span.Minutes(), span.Seconds());
    }
    lbEventTime->SetText(text);
}

// Layout

void UIEventSlot::SetEventClose(bool bFold) {
    // Each panel's text shows with its panel.
    m_lbRewardBackInfo->SetActive(m_RewardBack->ActiveSelf());
    // The gauge and the text share the progress panel, so the text gives way while the gauge is
    // on. These lines read what the filling methods have just switched, which is why those methods
    // call this one last.
    m_lbProgressBackInfo->SetActive(m_ProgressBack->ActiveSelf() && !m_QuestGaugeGroup->ActiveSelf());
    // ResetCard and ShowReward hide the progress panel but not the gauge, so the gauge is switched
    // off here.
    if (!m_ProgressBack->ActiveSelf()) m_QuestGaugeGroup->SetActive(false);
    SetTutorialFoldTap(bFold);
    m_IsCloseState = bFold;
    // These states have no details for the sub slot to show, so the card stays small even in the
    // open list.
    const bool compact = bFold || m_QuestState == State::NewSeason || m_QuestState == State::DailyNewQuest ||
                         m_QuestState == State::RankResultOff || m_QuestState == State::Settiement;
    // A card without a sub slot has just one size, and the texts and the tutorial tap are already
    // set by now.
    if (!m_UIEventSubSlot) return;
    m_spRewardBack->SetHeight(compact ? m_MinHeight : m_MaxHeight);
    m_spProgressBack->SetHeight(compact ? m_MinHeight : m_MaxHeight2);
    m_UIEventSubSlot->SetActive(!compact);
}

// At most one of the two taps shows, the one that fits the fold, and neither while their group is
// off.
void UIEventSlot::SetTutorialFoldTap(bool fold) {
    const bool shown = goTutorialTapGroup && goTutorialTapGroup->ActiveSelf();
    goTutorialTapFold->SetActive(shown && fold);
    goTutorialTapNotFold->SetActive(shown && !fold);
}

void UIEventSlot::SetActiveTutorialTap(bool bActive) {
    goTutorialTapGroup->SetActive(bActive);
    // The group must be on before this call, which reads its state. m_IsCloseState is the fold the
    // list last set on the card.
    if (bActive) SetTutorialFoldTap(m_IsCloseState);
}

// Clears what an earlier state left, for the quest and unlock cards. A filling that finds no
// matching state therefore ends with both panels hidden and the rearmost priority. The countdown
// isn't touched.
void UIEventSlot::ResetCard() {
    m_RewardBack->SetActive(false);
    m_ProgressBack->SetActive(false);
    m_RankRewardBtn->SetActive(false);
    m_QuestState = State::None;
    m_eSortPriority = Priority::Priority7;
}

// Takes a key and localises it here, while ShowProgressText takes a finished text.
void UIEventSlot::ShowReward(std::string_view term) {
    m_RewardBack->SetActive(true);
    m_ProgressBack->SetActive(false);
    m_lbRewardBackInfo->SetText(Localize(term));
}

void UIEventSlot::ShowProgressText(std::string_view text, bool gauge) {
    m_ProgressBack->SetActive(true);
    // Gauge and text exclude each other. The reward panel is left alone, so the caller must have
    // hidden it already.
    m_QuestGaugeGroup->SetActive(gauge);
    m_lbProgressBackInfo->SetActive(!gauge);
    m_lbProgressBackInfo->SetText(text);
}

void UIEventSlot::ShowGauge(int points, int goal) {
    ShowProgressText({}, true);
    // 30 of 120 points fills a quarter of the bar and reads 30/120. A goal of 0 gives an empty bar
    // instead of a division by zero.
    pbEventProgress->SetValue(goal > 0 ? static_cast<float>(points) / static_cast<float>(goal) : 0.0f);
    lbEventProgress->SetText(fmt::format("{0}/{1}", points, goal));
}

// Rush and masters

void UIEventSlot::SetInfo(const CEventInfo& EventInfo, ESlotSortPriority eSlotSortPriority, bool possbielShow) {
    // The caller's wish and the tutorial gate must both agree before the list may count this card
    // among those it shows when folded.
    PossibleShow = possbielShow && IsOpenByTutorial(EventInfo.EventType);
    m_eEventType = EventInfo.EventType;
    m_EventID = static_cast<uint8_t>(EventInfo.EventID);
    m_eSortPriority = eSlotSortPriority;
    BtnEnterQuest->SetActive(IsOpenByTutorial(m_eEventType));
    // Rush and masters read their state from their managers, so here the event info only picks the
    // view. Other kinds get just a countdown from its times.
    if (m_eEventType == MASTERS || m_eEventType == BEGINNER_MASTERS) {
        MastersView();
    } else if (m_eEventType == RUSH) {
        RushView();
    } else {
        StartCountdown(EventInfo.StartTime, EventInfo.EndTime);
    }
}

void UIEventSlot::RushView() {
    // During settlement the card belongs to SetInsettlementRush, and an ordinary refresh must not
    // write over its text and countdown. MastersView keeps the same rule.
    if (m_isInsettlement) return;
    FishRushManager& rush = FishRushManager::Instance();
    lbTitle->SetText(Localize("Rush_Main_Title"));
    m_RewardBack->SetActive(false);
    m_ProgressBack->SetActive(true);
    m_EndEventTime->SetActive(true);
    m_TimeGroup->SetActive(false);
    // Whichever order the manager holds its two times in, the countdown runs to the later one.
    const DateTime earlier = std::min(rush.StartTime(), rush.EndTime());
    const DateTime later = std::max(rush.StartTime(), rush.EndTime());
    const auto line = [this](std::string_view term, State state) {
        ShowProgressText(Localize(term));
        m_QuestState = state;
    };
    // The first case that fits wins, so a reward waiting to be claimed hides every other state of
    // the rush.
    if (rush.CanReceiveReward()) {
        ShowReward("EventList_GetYourRewards");
        // A running countdown would write over the finished text on its next new second, so it is
        // stopped.
        StopCountdown();
        lbEventTime->SetText(Localize("EventList_Finished"));
        m_EndEventTime->SetActive(false);
        m_QuestState = State::RankResult;
    } else if (!rush.IsRunning()) {
        line(rush.IsNewSeason() ? "EventList_NextSeason" : "EventList_Preparing", State::Settiement);
        StartCountdown(earlier, later);
    } else if (rush.IsNewSeason() && rush.PossibleJoin()) {
        ShowReward("EventList_ChallengeStart");
        // What matters to the player now is how long joining stays open, so the countdown runs to
        // the end of joining and not to the end of the event.
        StartCountdown(ServerNow(), rush.EndJoinTime());
        m_QuestState = State::NewSeason;
    } else if (rush.IsNewSeason()) {
        line("EventList_NextSeason", State::Settiement);
        StartCountdown(earlier, later);
    } else if (rush.IsPlayingRound()) {
        // In a running round the card shows the player's rank and counts down the round itself,
        // not the whole event.
        ShowProgressText(RankLine(RankOf(rush.myRecordInfo())));
        StartCountdown(rush.RoundStartTime(), rush.RoundEndTime());
        m_QuestState = State::Progress;
    } else {
        // The event runs but no round does, so the card says it is preparing and counts to the
        // later event time.
        line("EventList_Preparing", State::Settiement);
        StartCountdown(earlier, later);
    }
    lbDesc->SetText(m_lbProgressBackInfo->Text());
    m_UIEventSubSlot->SetRush();
    // Applies the layout under the fold the list last set, now that the panels and the state are
    // final.
    SetEventClose(m_IsCloseState);
}

void UIEventSlot::MastersView() {
    if (m_isInsettlement) return;
    MastersManager& masters = MastersManager::Instance();
    // A season without a name of its own falls back to the general title.
    lbTitle->SetText(Localize(masters.SeasonNameKey().empty() ? "Masters_Main_Title" : masters.SeasonNameKey()));
    m_RewardBack->SetActive(false);
    m_ProgressBack->SetActive(true);
    m_EndEventTime->SetActive(true);
    m_TimeGroup->SetActive(false);
    const DateTime earlier = std::min(masters.StartTime(), masters.EndTime());
    const DateTime later = std::max(masters.StartTime(), masters.EndTime());
    const auto line = [this](std::string_view term, State state) {
        ShowProgressText(Localize(term));
        m_QuestState = state;
    };
    const auto rankLine = [&] {
        ShowProgressText(RankLine(RankOf(masters.myRecordInfo())));
        StartCountdown(earlier, later);
        m_QuestState = State::Progress;
    };
    // Beginner masters have their own order of cases: the reward first, then the start of a
    // season, then the rank. The first two show no countdown, and the running state isn't asked
    // about.
    if (masters.IsBeginner()) {
        if (masters.CanReceiveReward()) {
            ShowReward("EventList_GetYourRewards");
            StopCountdown();
            lbEventTime->SetText(Localize("EventList_Finished"));
            m_EndEventTime->SetActive(false);
            m_QuestState = State::RankResult;
        } else if (masters.IsNewSeason()) {
            ShowReward("EventList_MastersStart");
            StopCountdown();
            lbEventTime->SetText("");
            m_EndEventTime->SetActive(false);
            m_QuestState = State::NewSeason;
        } else {
            rankLine();
        }
    } else if (!masters.IsRunning()) {
        line(masters.IsNewSeason() ? "EventList_NextSeason" : "EventList_InSettlement", State::Settiement);
        StartCountdown(earlier, later);
    } else if (!masters.IsNewSeason()) {
        // Past this case the season is new, and what remains is whether it can still be joined.
        rankLine();
    } else if (masters.PossibleJoin()) {
        ShowReward("EventList_MastersStart");
        StartCountdown(ServerNow(), masters.EndJoinTime());
        m_QuestState = State::NewSeason;
    } else {
        line("EventList_NextSeason", State::Settiement);
        StartCountdown(earlier, later);
    }
    lbDesc->SetText(m_lbProgressBackInfo->Text());
    m_UIEventSubSlot->SetMasters();
    SetEventClose(m_IsCloseState);
}

void UIEventSlot::SetInsettlementRush(std::optional<DateTime> targetTime) {
    if (!targetTime) {
        // No time means the settlement is over. The flag must be cleared before the view is drawn,
        // since RushView returns at once while it is set.
        m_isInsettlement = false;
        return RushView();
    }
    m_QuestState = State::Settiement;
    // From here until a call without a time, refreshes through SetInfo still update the priority
    // and the button but leave the view as it is.
    m_isInsettlement = true;
    StartCountdown(ServerNow(), *targetTime);
    m_RewardBack->SetActive(false);
    ShowProgressText(Localize("EventList_Processing"));
    lbDesc->SetText(Localize("EventList_Processing"));
    m_UIEventSubSlot->SetRush();
    SetEventClose(m_IsCloseState);
}

void UIEventSlot::SetInsettlementMasters(std::optional<DateTime> targetTime) {
    if (!targetTime) {
        // As with the rush, the flag goes first, or MastersView would return without drawing.
        m_isInsettlement = false;
        return MastersView();
    }
    m_QuestState = State::Settiement;
    m_isInsettlement = true;
    StartCountdown(ServerNow(), *targetTime);
    m_RewardBack->SetActive(false);
    ShowProgressText(Localize("EventList_Processing"));
    lbDesc->SetText(Localize("EventList_Processing"));
    m_UIEventSubSlot->SetMasters();
    SetEventClose(m_IsCloseState);
}

// Plays the effect when the rank has changed between two known values, in either direction. Going
// from -1 to 12 is only stored, 12 to 8 plays, and 8 to -1 is stored again, so neither the first
// record nor a lost one sets it off.
void UIEventSlot::ShowEffect() {
    int rank = -1;
    if (m_eEventType == RUSH) rank = RankOf(FishRushManager::Instance().myRecordInfo());
    if (m_eEventType == MASTERS || m_eEventType == BEGINNER_MASTERS) {
        rank = RankOf(MastersManager::Instance().myRecordInfo());
    }
    if (rank == m_savedRank) return;
    if (rank != -1 && m_savedRank != -1) AnimationRankEffect->Play();
    m_savedRank = rank;
}

// Quests

bool UIEventSlot::SetSeasonTitle(const DailyEventInfo& info) {
    const DataManager& data = DataManager::Instance();
    CReferenceManager& tables = CReferenceManager::Instance();
    const int maxMap = AccountManager::Instance().MaxUnLockMap();
    // Written for any row type, because weekly and normal seasons keep their names in separate
    // tables.
    const auto pick = [&](const auto* rows) -> const CellText* {
        if (!rows) return nullptr;
        for (const auto* row : *rows) {
            // With a group set, the row must match it; otherwise the first row whose lowest map
            // the player has reached is taken, so the order of the rows matters. With lowest maps
            // 20, 10 and 1 and map 12 unlocked, the second row gives the name.
            if (info.SeasonGroupID != 0 ? row->GroupID == info.SeasonGroupID : row->DivisionMapMin <= maxMap) {
                return &row->SeasonName;
            }
        }
        return nullptr;
    };
    (void)data;
    const CellText* name = info.EventType == WEEKLYQUEST ? pick(tables.FindRefWeeklyQuestSeason(info.SeasonID))
                                                         : pick(tables.FindRefQuestSeason(info.SeasonID));
    // SetQuestInfo uses this result as its permission to enter, so a season without a name leaves
    // the enter button off.
    if (!name) return false;
    lbTitle->SetText(Localize(*name));
    return true;
}

std::string UIEventSlot::MyQuestRankText(EEventType type) {
    QuestManager& quests = QuestManager::Instance();
    const auto mine = quests.GetMyRankInfo(type);
    if (!mine) {
        // The rank isn't known yet, so it is requested and a loading text stands in. SetRankinfo
        // replaces that text when the rank event comes.
        type == WEEKLYQUEST ? quests.SearchWeeklyQuestMyRankReq() : quests.SearchQuestMyRankReq();
        return LocalizeFormat("EventList_Rank", Localize("CommonLoading"));
    }
    // A player without points has no rank worth showing and gets a dash.
    return LocalizeFormat("EventList_Rank", mine->Point != 0 ? std::to_string(mine->Rank) : std::string("-"));
}

// Refills the card of the normal or weekly quest. With null the card is only reset and its button
// switched off.
void UIEventSlot::SetQuestInfo(DailyEventInfo* info) {
    ResetCard();
    // A wait belonging to the old contents must go, or OnEnable could start it again for the new
    // ones.
    m_pendingEnterCheck.reset();
    m_enterCheck.Stop();
    bool enter = false;
    if (info) {
        QuestManager& quests = QuestManager::Instance();
        // Info without a kind keeps the kind the card already has.
        const EEventType type = info->EventType == NONE ? m_eEventType : info->EventType;
        m_eEventType = type;
        const bool weekly = type == WEEKLYQUEST;
        const std::string_view titleTerm = weekly ? "WeeklyQuest_Main_Title" : "Quest_Main_Title";
        m_strFrontEventTime.clear();
        lbEventTimeInfo->SetText("");
        m_EndEventTime->SetActive(false);
        // Used between seasons, when there is no season name to look up: the card takes the
        // general title and the button may show even so.
        const auto plain = [&](std::string_view term) {
            lbTitle->SetText(Localize(titleTerm));
            ShowProgressText(Localize(term));
            m_QuestState = State::Settiement;
            enter = true;
        };
        // This is asked before the open check, so a round that can no longer be entered shows the
        // next season even if it is still open.
        if (quests.IsEnterEnd(type)) {
            plain("EventList_NextSeason");
            m_TimeGroup->SetActive(true);
            const int pause = weekly ? quests.WeeklySeasonPauseDurationMin : quests.SeasonPauseDurationMin;
            // The next start lies one pause after this end: an end at 12:00 with a pause of 30
            // minutes counts down to 12:30.
            StartCountdown(info->StartTime, info->EndTime + TimeSpan::FromMinutes(pause));
            lbEventTimeInfo->SetText(Localize("EventList_StartIn"));
        } else if (quests.GetEventOpenCheck(type, QuestManager::kCurrent)) {
            m_TimeGroup->SetActive(true);
            StartCountdown(info->StartTime, info->EndTime);
            lbEventTimeInfo->SetText(Localize("EventList_EndsIn"));
            enter = SetSeasonTitle(*info);
            (weekly ? quests.CallbackWeeklyQuestRankEvent : quests.CallbackQuestRankEvent)
                .Assign(this, &UIEventSlot::SetRankinfo);
            // The first case that fits wins, whatever its priority. A new season thus hides a
            // waiting reward, which in turn hides changed daily quests, and the gauge appears only
            // when none of the three applies.
            if (info->IsNewSeason) {
                ShowReward("EventList_SeasonStart");
                m_eSortPriority = Priority::Priority4;
                m_QuestState = State::NewSeason;
                const int prevent = weekly ? quests.WeeklyRoundEnterPreventMin : quests.RoundEnterPreventMin;
                // The new season can be entered until a set number of minutes before the end. With
                // an end at 18:00 and 10 minutes the wait runs to 17:50, and then the card has to
                // change by itself.
                m_pendingEnterCheck = info->EndTime - TimeSpan::FromMinutes(prevent);
            } else if (quests.IsMileStoneRewardCheck(type, QuestManager::kCurrent)) {
                ShowReward("EventList_RewardClaim");
                m_eSortPriority = Priority::Priority1;
                m_QuestState = State::RewardRecive;
            } else if (quests.IsDailyQuestChanged(type)) {
                ShowReward("EventList_DailyRenew");
                m_eSortPriority = Priority::Priority3;
                m_QuestState = State::DailyNewQuest;
            } else if (const auto next = quests.GetNextMileStone(type, QuestManager::kCurrent);
                       next && !next->Received) {
                ShowGauge(info->QuestPoint, next->QuestPointGoal);
                m_eSortPriority = Priority::Priority5;
                m_QuestState = State::Progress;
            } else {
                // No milestone is left to reach, so the card shows the rank if the season has a
                // ranking and otherwise just that the quest is completed.
                m_eSortPriority = Priority::Priority6;
                if (info->IsRankingOn) {
                    m_RankRewardBtn->SetActive(true);
                    ShowProgressText(MyQuestRankText(type));
                    m_QuestState = State::RankResult;
                } else {
                    ShowProgressText(Localize("EventList_Completed"));
                    m_QuestState = State::RankResultOff;
                }
            }
        } else if (info->SeasonState == ESeasonState::INITIALIZING || info->SeasonState == ESeasonState::INITIALIZED ||
                   info->SeasonState == ESeasonState::BREAK) {
            plain("EventList_NextSeason");
            m_TimeGroup->SetActive(true);
            // The countdown runs to its second argument, so the start time is passed there to
            // count towards the opening.
            StartCountdown(info->StartTime, info->StartTime);
            lbEventTimeInfo->SetText(Localize("EventList_StartIn"));
        } else if (info->SeasonState == ESeasonState::END) {
            plain("EventList_InSettlement");
            m_TimeGroup->SetActive(false);
        }
        lbDesc->SetText(m_lbProgressBackInfo->Text());
        // The sub slot needs the final quest state, so it is filled after all the cases.
        m_UIEventSubSlot->SetQuest(info, m_QuestState);
    }
    BtnEnterQuest->SetActive(info && enter && IsOpenByTutorial(info->EventType));
    SetEventClose(m_IsCloseState);
    // A routine is started only on an active card whose button shows. Otherwise the time stays in
    // m_pendingEnterCheck, and OnEnable starts the wait.
    if (ActiveInHierarchy() && BtnEnterQuest->ActiveSelf() && m_pendingEnterCheck) {
        m_enterCheck = StartRoutine(OnEnterStartTimeCheck(*m_pendingEnterCheck));
    }
}

Routine UIEventSlot::OnEnterStartTimeCheck(DateTime endTime) {
    while ((endTime - ServerNow()).TotalSeconds() > 0) co_await NextFrame{};
    // The wait is over, so its time is dropped; otherwise the next OnEnable would start it again.
    m_pendingEnterCheck.reset();
    if (m_eEventType == NORMALQUEST) SetQuestInfo(&QuestManager::Instance().NormalQuestInfo());
}

void UIEventSlot::SetRankinfo() {
    // The rank may arrive after the card has moved on to another state, and then it must not write
    // over that state's text.
    if (m_QuestState != State::RankResult) return;
    ShowProgressText(MyQuestRankText(m_eEventType));
    lbDesc->SetText(m_lbProgressBackInfo->Text());
    QuestManager& quests = QuestManager::Instance();
    // The sub slot is filled again only once the rank is really there; until then it keeps its
    // contents beside the loading text.
    if (quests.GetMyRankInfo(m_eEventType)) {
        m_UIEventSubSlot->SetQuest(quests.GetQuestInfo(m_eEventType, QuestManager::kCurrent), m_QuestState);
    }
}

// Returns whether the quest deserves a card; on false the list removes or destroys it. True needs
// an open event, a season title and one of three states: not yet entered, a reward to claim or a
// milestone still ahead.
bool UIEventSlot::SetUnLockInfo(const UnlockEventInfo* info) {
    ResetCard();
    bool result = false;
    if (info) {
        m_EventID = static_cast<uint8_t>(info->MapID);
        m_eEventType = info->EventType == NONE ? UNLOCKQUEST : info->EventType;
        QuestManager& quests = QuestManager::Instance();
        if (quests.GetEventOpenCheck(m_eEventType, info->SeasonID)) {
            m_TimeGroup->SetActive(true);
            m_EndEventTime->SetActive(false);
            StartCountdown(info->StartTime, info->EndTime);
            lbEventTimeInfo->SetText(Localize("EventList_EndsIn"));
            // Only a title found in the season table sets this. Without it every state below
            // returns false, and no card without a name stays in the list.
            bool title = false;
            if (m_eEventType == UNLOCKQUEST) {
                if (const auto* row = CReferenceManager::Instance().FindRefUnlockQuestSeasonInfo(info->MapID)) {
                    lbTitle->SetText(Localize(row->SeasonName));
                    title = true;
                }
            }
            // The mark is kept on the device for each map, under UnlockQuestMap7 for map 7. A
            // missing mark reads as 0, so the quest counts as new.
            const bool entered = Preferences::Instance().GetInt(fmt::format("UnlockQuestMap{0}", info->MapID), 0) != 0;
            if (!entered) {
                ShowReward("EventList_SeasonStart");
                m_eSortPriority = Priority::Priority4;
                m_QuestState = State::NewSeason;
                result = title;
            } else if (quests.IsMileStoneRewardCheck(m_eEventType, info->MapID)) {
                ShowReward("EventList_RewardClaim");
                m_eSortPriority = Priority::Priority1;
                m_QuestState = State::RewardRecive;
                result = title;
            } else if (const auto next = quests.GetNextMileStone(m_eEventType, info->MapID); next && !next->Received) {
                ShowGauge(info->QuestPoint, next->QuestPointGoal);
                m_eSortPriority = Priority::Priority5;
                m_QuestState = State::Progress;
                result = title;
            } else {
                // Nothing is left to claim or reach here, and the result stays false, so the list
                // lets the finished quest go.
                m_ProgressBack->SetActive(true);
            }
        }
        m_UIEventSubSlot->SetQuest(info, m_QuestState);
    }
    BtnEnterQuest->SetActive(result);
    SetEventClose(m_IsCloseState);
    return result;
}

void UIEventSlot::SetTutorial() {
    QuestManager& quests = QuestManager::Instance();
    lbTitle->SetText(Localize(quests.TutorialSeasonName));
    lbDesc->SetText(Localize(quests.TutorialSeasonName));
    // The list hides the card and takes it out when the tutorial is complete, so the title and the
    // button are all that need setting.
    if (TutorialManager::IsCompleteTutorial()) {
        BtnEnterQuest->SetActive(false);
        return;
    }
    // Panels left on by an earlier state are hidden first, because the gauge and text helpers
    // don't hide the reward panel.
    m_RewardBack->SetActive(false);
    m_ProgressBack->SetActive(false);
    m_RankRewardBtn->SetActive(false);
    m_EndEventTime->SetActive(false);
    m_TimeGroup->SetActive(false);
    if (quests.IsTutorialMileStoneRewardCheck()) {
        ShowReward("EventList_RewardClaim");
        m_QuestState = State::RewardRecive;
    } else {
        m_ProgressBack->SetActive(true);
        // While a milestone is still ahead the gauge shows the points towards it; after the last
        // one the season name takes its place.
        if (const auto next = quests.GetTutorialNextMileStone(); next && !next->Received) {
            ShowGauge(quests.TutorialQuestPoint(), next->QuestPointGoal);
            m_QuestState = State::Progress;
        } else {
            ShowProgressText(Localize(quests.TutorialSeasonName));
        }
    }
    m_UIEventSubSlot->SetTutorialSubSlot();
    m_eSortPriority = Priority::Priority0;
    m_eEventType = BEGINNER_QUEST;
    // The list reads this when it is folded, so it has to be set before UpdateSlot runs.
    // RefreshTutorial keeps that order.
    PossibleShow = !quests.IsCompletedTutorialEvent() && IsOpenByTutorial(BEGINNER_QUEST);
    BtnEnterQuest->SetActive(PossibleShow);
    SetEventClose(m_IsCloseState);
}

void UIEventSlot::OnClickEnter() {
    switch (m_eEventType) {
        case MASTERS:
        case BEGINNER_MASTERS:
        case RUSH: return OnTapEventButton(m_eEventType);
        case BEGINNER_QUEST:
            // The quest manager is switched to the tutorial event before the screen opens, so the
            // screen finds it already set.
            QuestManager::Instance().SetTutorialEventType();
            return EventRoutes::Open(EventRoutes::kTutorialQuest);
        case NONE: return;
        default:
            // The remaining quest kinds have to be joined on the server first. The quest screen
            // opens from the callback of that request, not directly from the click.
            QuestManager::Instance().SendJoinEventReq(m_eEventType, m_EventID,
                                                      {this, [] { EventRoutes::Open(EventRoutes::kQuest); }});
    }
}
