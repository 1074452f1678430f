/*
 * Turns the state of one of two event managers into a rank, a countdown and a backing for a single
 * button. Follow subscribes to the manager, whose refreshes then rebuild the texts and set
 * m_target, m_isTime and m_isLastCall. UpdateCountdown reads those three fields and writes the
 * time until the target is reached. A waiting reward comes before a break, and a break before the
 * running season. ShowRankChange works apart from this, comparing the current rank with
 * m_prevRank.
 */
#include "lobby/top/UITopEventButton.h"

#include "common/Cooldown.h"
#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "core/util/Utility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "messages/EventMessages.h"
#include "messages/RankingMessages.h"
#include "refdata/DataManager.h"
#include "views/events/EventButtonTap.h"

namespace {

// A missing record counts as rank 0, which ShowRankChange takes as no rank.
int RankOf(const auto& record) { return record ? record->Rank : 0; }

}  // namespace

void UITopEventButton::Bind(Binder& bind) {
    bind(FIELD(m_EventType), FIELD(m_LabelRank), FIELD(m_LabelTime), FIELD(m_LabelLastCall), FIELD(m_Back),
         FIELD(m_UpAni), FIELD(m_DownAni));
}

void UITopEventButton::Follow() {
    const DataManager& data = DataManager::Instance();
    if (m_EventType == EEventType::RUSH) {
        FishRushManager& rush = FishRushManager::Instance();
        rush.AddUIRefreshCallback({this, &UITopEventButton::Refresh});
        rush.AddInSettlement({this, &UITopEventButton::SetInSettlement});
        m_lastCallSeconds = data.GetRushConfig<int>("RushLastCall");
        m_unlockLevel = data.GetRushConfig<int>("RushUnlockLevel");
    } else {
        MastersManager& masters = MastersManager::Instance();
        masters.AddUIRefreshCallback({this, &UITopEventButton::Refresh});
        masters.AddInSettlement({this, &UITopEventButton::SetInSettlement});
        // The masters branch reads no unlock level, so m_unlockLevel keeps its initial 0.
        m_lastCallSeconds = data.GetMastersConfig<int>("MastersLastCall");
    }
}

void UITopEventButton::Refresh() {
    if (m_EventType == EEventType::RUSH) {
        RefreshRush();
    } else {
        RefreshMasters();
    }
}

// A waiting reward of the rush is not claimed here; that tap goes on to OnTapEventButton like one
// without a reward.
void UITopEventButton::OnClick() {
    // Unlike the home page's button, the bar's claims the masters' reward of any season, not only a beginner's.
    if (MastersManager& masters = MastersManager::Instance();
        m_EventType != EEventType::RUSH && masters.CanReceiveReward())
        return masters.SendReceiveEventRewardReq();
    // The top bar stands over the rods and the lure collection, which close before the event's popup opens.
    OnTapEventButton(m_EventType, [] { UIManager::Instance().OutNow(); });
}

void UITopEventButton::SetRankBreak(DateTime start, DateTime end) {
    m_LabelRank->SetText(STR_BREAK_RANK);
    // The later time wins: with an end at 08:00 and the next start at 10:00 the countdown runs to
    // 10:00.
    m_target = std::max(start, end);
    m_isTime = true;
    // The last-call flag stays as it was: the rush keeps that of its last round, the masters has set its own.
    m_prevRank = std::numeric_limits<int32_t>::max();
}

// The step shared by both events; true means that the button is settled and the caller must not
// write the running season over it. The label visibility is reset first, and UpdateCountdown
// brings the last-call label back if it is still due.
template <class EventManager>
bool UITopEventButton::ShowRewardOrBreak(EventManager& manager) {
    m_LabelLastCall->SetActive(false);
    m_LabelTime->SetActive(true);
    if (manager.CanReceiveReward()) {
        m_Back->SetActive(true);
        // With a reward but an empty queue the texts and the countdown stay as they were, and the
        // result is still true.
        if (const auto reward = manager.EventRankingRewardInfoQueue().Peek()) {
            m_LabelRank->SetText(std::to_string(reward->Rank));
            m_LabelTime->SetText(Localize("Rush_Icon_Reward"));
            // The time label now holds the reward text, which a running countdown would overwrite
            // on its next call.
            m_isTime = false;
        }
        return true;
    }
    const bool isBreak = manager.SeasonState() == ESeasonState::BREAK;
    m_Back->SetActive(isBreak);
    if (isBreak) SetRankBreak(manager.StartTime(), manager.EndTime());
    return isBreak;
}

void UITopEventButton::RefreshRush() {
    FishRushManager& rush = FishRushManager::Instance();
    if (ShowRewardOrBreak(rush)) return;
    if (rush.SeasonState() == ESeasonState::RUNNING) {
        // The dash is written first, so a missing record or a rank of 0 leaves it standing.
        m_LabelRank->SetText(STR_NONE_RANK);
        if (rush.IsPlayingRound()) {
            if (const auto mine = rush.myRecordInfo(); mine && mine->Rank > 0)
                m_LabelRank->SetText(std::to_string(mine->Rank));
            // During a round the countdown runs to the round's end and may turn into the last
            // call.
            m_target = rush.RoundEndTime();
            m_isTime = true;
            m_isLastCall = true;
        } else if (!rush.IsSettlemneting()) {
            // Between rounds it runs to the end of the season, without a last call. During a
            // settlement neither branch applies, and the countdown stays as SetInSettlement left
            // it.
            m_target = rush.EndTime();
            m_isTime = true;
            m_isLastCall = false;
        }
    }
}

void UITopEventButton::RefreshMasters() {
    MastersManager& masters = MastersManager::Instance();
    // The flag is set before the shared step, because that step returns early in a break and does
    // not touch it. While a reward waits, it keeps its former value.
    if (!masters.CanReceiveReward()) m_isLastCall = masters.IsRunning();
    if (ShowRewardOrBreak(masters)) return;
    if (masters.IsRunning() && !masters.IsSettlemneting()) {
        // Without a record of this season the rank is none, not the place of the reward claimed before.
        const auto mine = masters.myRecordInfo();
        m_LabelRank->SetText(mine && mine->Rank > 0 ? std::to_string(mine->Rank) : std::string(STR_NONE_RANK));
        m_target = masters.EndTime();
        m_isTime = true;
    }
}

// Without a time the labels keep their last text, since UpdateCountdown then returns at once.
void UITopEventButton::SetInSettlement(std::optional<DateTime> targetTime) {
    m_isTime = targetTime.has_value();
    if (targetTime) m_target = *targetTime;
}

void UITopEventButton::UpdateCountdown() {
    if (!m_isTime) return;
    const TimeSpan remaining = m_target - ServerNow();
    if (remaining.TotalSeconds() > 0) {
        // The limit itself is not yet the last call: with a threshold of 60 seconds, 60 left still
        // use the normal label and 59 the last-call one.
        const bool lastCall = m_isLastCall && remaining.TotalSeconds() < m_lastCallSeconds;
        if (lastCall && !m_LabelLastCall->ActiveSelf()) {
            m_LabelLastCall->SetActive(true);
            m_LabelTime->SetActive(false);
        }
        (lastCall ? m_LabelLastCall : m_LabelTime)->SetText(RemainingTimeText(remaining));
        return;
    }
    // At the end the normal label comes back before the zero time is written to it.
    if (m_LabelLastCall->ActiveSelf()) {
        m_LabelLastCall->SetActive(false);
        m_LabelTime->SetActive(true);
    }
    m_LabelTime->SetText(RemainingTimeText(TimeSpan()));
    m_LabelRank->SetText(STR_BREAK_RANK);
    // The ending is written once; the countdown rests until a refresh or a settlement sets a new
    // target.
    m_isTime = false;
}

std::string UITopEventButton::RemainingTimeText(TimeSpan span) {
    // The minutes go along too, for a text that shows them.
    if (span.Days() >= 1) return LocalizeFormat("PublicTimeDH", span.Days(), span.Hours(), span.Minutes());
    // One day, 2 hours and 5 minutes took the branch above. Here 3 hours and 20 minutes give 3 and
    // 20, while 59 seconds fall through to 0 and 59.
    if (span.TotalHours() >= 1) return LocalizeFormat("PublicTimeHM", span.Hours(), span.Minutes());
    return LocalizeFormat("PublicTimeMS", span.Minutes(), span.Seconds());
}

int UITopEventButton::MyRank() const {
    return m_EventType == EEventType::RUSH ? RankOf(FishRushManager::Instance().myRecordInfo())
                                           : RankOf(MastersManager::Instance().myRecordInfo());
}

void UITopEventButton::ShowRankChange() {
    const int rank = MyRank();
    // Leaving here keeps m_prevRank, so a later call still compares with the rank from before.
    if (rank == 0 || !ActiveInHierarchy()) return;
    if (rank != m_prevRank) {
        // A smaller number is a better place: from 5 to 3 plays the up arrow, from 3 to 5 the down
        // arrow. After a break m_prevRank is the largest value, so the first rank counts as a
        // rise.
        const Ref<AnimationPlayer>& shown = rank > m_prevRank ? m_DownAni : m_UpAni;
        shown->SetActive(true);
        StartRoutine(Utility::SimpleAnimationPlay(shown, std::string(rank > m_prevRank ? kRankDownClip : kRankUpClip),
                                                  {this, [shown] { shown->SetActive(false); }}));
    }
    m_prevRank = rank;
}

void UITopEventButton::OnDisable() {
    // A hidden button ends the arrow's clip, and the arrow would otherwise stay when the button shows again.
    m_UpAni->SetActive(false);
    m_DownAni->SetActive(false);
}
