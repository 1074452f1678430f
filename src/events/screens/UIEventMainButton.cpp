/*
 * Draws one lobby button, whose EventType decides whether it reads the rush or the masters
 * manager. Refresh drops any running countdown and chooses from the manager's state between a
 * fixed term and a new countdown, which OnFrame then keeps up to date. Manager refreshes and
 * language changes lead back to Refresh. A settlement notice puts its own target time in place,
 * and the notice without a time returns the button to Refresh.
 */
#include "events/screens/UIEventMainButton.h"

#include "common/Cooldown.h"
#include "core/localisation/Localization.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "messages/RankingMessages.h"
#include "protocol/AccountManager.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"
#include "views/events/EventButtonTap.h"
#include "views/events/EventTexts.h"

namespace {

template <class Record>
int RankOf(const std::shared_ptr<Record>& record) {
    // Without a record the rank is -1, the same value that m_savedRank starts with and that
    // ShowEffect takes for no rank.
    return record ? record->Rank : -1;
}

}  // namespace

void UIEventMainButton::Bind(Binder& bind) {
    bind(FIELD(EventType), FIELD(LabelRank), FIELD(LabelDesc), FIELD(BtnClick), FIELD(BackBreak), FIELD(BackNormal),
         FIELD(AnimationRankEffect));
}

void UIEventMainButton::OnWake() {
    BtnClick->OnClick(this, [this](SceneObject&) { OnTapEventButton(EventType); });
}

void UIEventMainButton::OnStart() {
    // The button follows its manager for as long as it lives.
    Refresh();
    if (EventType == EEventType::RUSH) {
        FishRushManager& rush = FishRushManager::Instance();
        rush.AddUIRefreshCallback({this, &UIEventMainButton::Refresh});
        rush.AddInSettlement({this, &UIEventMainButton::SetRushInSettlement});
        // Hidden below the rush's level, the button shows once the player reaches it, wherever that happens.
        AccountManager::Instance().SetPlayerInfoEvent.Add(this, [this] {
            // A button that already shows is left alone, so that a change of player info does not
            // replace a settlement time it may be counting.
            if (!ActiveSelf()) Refresh();
        });
    } else {
        MastersManager& masters = MastersManager::Instance();
        masters.AddUIRefreshCallback({this, &UIEventMainButton::Refresh});
        masters.AddInSettlement({this, &UIEventMainButton::SetMastersInSettlement});
    }
    // The state texts are terms.
    Localization::Instance().Changed.Add(this, &UIEventMainButton::Refresh);
    // m_savedRank is still -1 at this point, so this call stores the rank without playing the
    // effect.
    ShowEffect();
}

void UIEventMainButton::Refresh() {
    // Cleared first, because OnFrame would otherwise write a time over the term that a branch
    // below may show.
    m_IsTime = false;
    if (EventType == EEventType::RUSH) {
        RefreshRush();
    } else if (EventType == EEventType::MASTERS || EventType == EEventType::BEGINNER_MASTERS) {
        RefreshMasters();
    }
}

void UIEventMainButton::RefreshRush() {
    // Below the rush's level the player takes no part, as on the top bar.
    if (m_unlockLevel < 0) m_unlockLevel = DataManager::Instance().GetRushConfig<int>("RushUnlockLevel");
    // The level is read from the config just once, as -1 marks it as not yet loaded.
    const bool reached = AccountManager::Instance().Level() >= m_unlockLevel;
    if (ActiveSelf() != reached) SetActive(reached);
    FishRushManager& rush = FishRushManager::Instance();
    m_seasonState = rush.SeasonState();
    // The later of the two is counted down to: with an end at 10:00 and a start at 12:00 the
    // target is 12:00.
    m_targetTime = std::max(rush.StartTime(), rush.EndTime());
    LabelRank->SetText(EventTexts::RankText(RankOf(rush.myRecordInfo())));
    // The order sets the priority: a waiting reward hides the call to join, and both hide the time
    // left in a round.
    if (rush.CanReceiveReward()) {
        ShowTerm(STR_RUSH_ICON_REWARD);
        Look(true);
    } else if (rush.IsRunning() && rush.IsNewSeason() && rush.PossibleJoin()) {
        ShowTerm(STR_RUSH_JOIN_KEY);
        Look(true);
    } else if (rush.IsRunning() && !rush.IsNewSeason() && rush.IsPlayingRound()) {
        // The round's end replaces the season time chosen above and must be set before Countdown,
        // which draws at once.
        m_targetTime = rush.RoundEndTime();
        Countdown();
        Look(true);
    } else {
        Countdown();
        Look(false);
    }
}

void UIEventMainButton::RefreshMasters() {
    MastersManager& masters = MastersManager::Instance();
    m_seasonState = masters.SeasonState();
    // The tutorial opens the masters with a round of its own; until then there is no time to count down.
    if (m_seasonState == ESeasonState::NONE && !TutorialManager::IsCompleteTutorial()) {
        LabelRank->SetText(EventTexts::RankText(0));
        ShowTerm(STR_MASTERS_LOCKED);
        Look(false);
        // The target time stays unset here, which does no harm while m_IsTime is false.
        return;
    }
    m_targetTime = std::max(masters.StartTime(), masters.EndTime());
    LabelRank->SetText(EventTexts::RankText(RankOf(masters.myRecordInfo())));
    if (masters.IsBeginner()) {
        if (masters.CanReceiveReward()) {
            ShowTerm(STR_MASTERS_ICON_REWARD);
            Look(true);
        } else if (masters.IsNewSeason()) {
            ShowTerm(masters.IsSettlemneting() ? "EventList_InSettlement" : STR_MASTERS_JOIN_KEY);
        } else {
            Countdown();
        }
    } else if (masters.IsRunning() && !masters.IsNewSeason()) {
        Countdown();
        Look(true);
    } else if (masters.IsRunning() && masters.PossibleJoin()) {
        ShowTerm(STR_MASTERS_JOIN_KEY);
        Look(true);
    } else {
        Countdown();
        Look(false);
    }
}

void UIEventMainButton::Look(bool isNormal) {
    BackNormal->SetActive(isNormal);
    BackBreak->SetActive(!isNormal);
}

void UIEventMainButton::ShowTerm(std::string_view term) { LabelDesc->SetText(Localize(term)); }

void UIEventMainButton::Countdown() {
    m_IsTime = true;
    // No second counted in OnFrame is -1, so the call below writes the text even if the new target
    // leaves as many seconds as the old one.
    m_BeforeTimeSec = -1;
    OnFrame();
}

void UIEventMainButton::OnFrame() {
    if (!m_IsTime) return;
    const TimeSpan span = m_targetTime - ServerNow();
    // Once the time is up, a zero time is written and the flag cleared, so later frames do nothing
    // until a redraw starts another countdown.
    if (span.TotalSeconds() <= 0) {
        LabelDesc->SetText(EventTexts::RemainingTimeText(TimeSpan()));
        m_IsTime = false;
        return;
    }
    // Fractions are cut off: 59.8 and 59.1 seconds left both give 59, and the label is set once
    // for the two.
    const int seconds = static_cast<int>(span.TotalSeconds());
    if (seconds == m_BeforeTimeSec) return;
    m_BeforeTimeSec = seconds;
    LabelDesc->SetText(EventTexts::RemainingTimeText(span));
}

void UIEventMainButton::SetRushInSettlement(std::optional<DateTime> targetTIme) {
    if (EventType == EEventType::RUSH) SetSettlement(targetTIme);
}

void UIEventMainButton::SetMastersInSettlement(std::optional<DateTime> targetTIme) {
    if (EventType == EEventType::MASTERS) SetSettlement(targetTIme);
}

void UIEventMainButton::SetSettlement(std::optional<DateTime> targetTime) {
    if (!targetTime) return Refresh();
    LabelRank->SetText(EventTexts::RankText(MyRank()));
    m_targetTime = *targetTime;
    // Must come before ShowTerm: it writes the time and remembers its second, so the term laid
    // over it stays until that second changes. If the target has already passed, the countdown
    // stops at once and the term stays until the next redraw.
    Countdown();
    // The next whole second puts the time left in its place.
    ShowTerm(STR_RUSH_INSETTLEMENT);
}

int UIEventMainButton::MyRank() const {
    if (EventType == EEventType::RUSH) return RankOf(FishRushManager::Instance().myRecordInfo());
    if (EventType == EEventType::MASTERS) return RankOf(MastersManager::Instance().myRecordInfo());
    return -1;
}

void UIEventMainButton::ShowEffect() {
    const int rank = MyRank();
    if (rank == m_savedRank) return;
    // Going from rank 7 to 5 plays the effect; going from -1 to 5, or from 5 to -1, only updates
    // the saved rank.
    if (rank != -1 && m_savedRank != -1) AnimationRankEffect->Play();
    m_savedRank = rank;
}
