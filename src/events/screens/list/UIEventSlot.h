#pragma once

#include <optional>
#include <string>

#include "base/time/DateTime.h"
#include "engine/scene/Component.h"
#include "events/screens/list/UIEventSubSlot.h"
#include "messages/Enums.h"

class AnimationPlayer;
class Label;
class ProgressBar;
class Sprite;
struct CEventInfo;
struct DailyEventInfo;
struct UnlockEventInfo;

/// One card of the lobby's event list: the beginner quests, the normal or weekly quests, a map's unlock quests, the
/// rush or the masters. It shows a title, a state line or a gauge, a countdown and a small reward preview, and its
/// button enters the event or claims a waiting reward. Each refresh sets its sort priority and state for the list.
class UIEventSlot final : public Component {
public:
    /// Lower first: 0 the tutorial, 1 a reward to claim, 3 renewed daily quests, 4 a new season not entered, 5 on the
    /// way to a milestone, 6 every milestone received, 7 anything else.
    enum class ESlotSortPriority {
        Priority0,
        Priority1,
        Priority2,
        Priority3,
        Priority4,
        Priority5,
        Priority6,
        Priority7
    };
    using EQuestState = UIEventSubSlot::EQuestState;

    static constexpr float m_MaxHeight = 235;
    static constexpr float m_MaxHeight2 = 200;
    static constexpr float m_MinHeight = 124;

    void Bind(Binder& bind) override;

    void SetInfo(const CEventInfo& EventInfo, ESlotSortPriority eSlotSortPriority, bool possbielShow);
    void SetQuestInfo(DailyEventInfo* EventInfo);
    /// False when the slot must go.
    bool SetUnLockInfo(const UnlockEventInfo* EventInfo);
    void SetTutorial();
    void SetInsettlementRush(std::optional<DateTime> targetTime);
    void SetInsettlementMasters(std::optional<DateTime> targetTime);
    void SetEventClose(bool bFold);
    void SetActiveTutorialTap(bool bActive);
    void ShowEffect();
    /// Shows the player's quest rank, while the card shows a quest ranking.
    void SetRankinfo();

    EEventType EventType() const { return m_eEventType; }
    uint8_t EventID() const { return m_EventID; }
    ESlotSortPriority SortPriority() const { return m_eSortPriority; }
    EQuestState QuestState() const { return m_QuestState; }
    bool PossibleShow = true;

    /// Whether the tutorial has opened the event list's part for that kind of event.
    static bool IsOpenByTutorial(EEventType type);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    void ReadTimeTerms();
    void StartCountdown(DateTime start, DateTime end);
    void StopCountdown() { m_IsTime = false; }
    void DrawTime(TimeSpan span);
    void SetTutorialFoldTap(bool fold);
    void ShowReward(std::string_view term);
    void ShowProgressText(std::string_view text, bool gauge = false);
    void ShowGauge(int points, int goal);
    void ResetCard();
    void RushView();
    void MastersView();
    bool SetSeasonTitle(const DailyEventInfo& info);
    std::string MyQuestRankText(EEventType type);
    void OnClickEnter();
    Routine OnEnterStartTimeCheck(DateTime endTime);

    Ref<SceneObject> goTutorialTapGroup, goTutorialTapRoot, goTutorialTapFold, goTutorialTapNotFold;
    Ref<SceneObject> BtnEnterQuest;
    Ref<UIEventSubSlot> m_UIEventSubSlot;
    Ref<ProgressBar> pbEventProgress;
    Ref<Label> lbEventProgress;
    Ref<Label> lbTitle, lbDesc;
    Ref<SceneObject> m_EndEventTime;
    Ref<Label> lbEventTime;
    Ref<SceneObject> m_TimeGroup;
    Ref<Label> lbEventTimeInfo;
    Ref<SceneObject> m_RewardBack;
    Ref<Label> m_lbRewardBackInfo;
    Ref<SceneObject> m_ProgressBack;
    Ref<Label> m_lbProgressBackInfo;
    Ref<Sprite> m_spRewardBack, m_spProgressBack;
    Ref<SceneObject> m_RankRewardBtn;
    Ref<SceneObject> m_QuestGaugeGroup;
    Ref<AnimationPlayer> AnimationRankEffect;

    bool m_IsTime = false;
    DateTime m_StartTime, m_EndTime;
    EEventType m_eEventType = EEventType::NONE;
    uint8_t m_EventID = 0;
    ESlotSortPriority m_eSortPriority = ESlotSortPriority::Priority7;
    std::string m_strFrontEventTime;
    bool m_IsCloseState = false;
    EQuestState m_QuestState = EQuestState::None;
    bool m_isInsettlement = false;
    std::string m_dayTime, m_houreTime, m_minutesTime;
    int m_savedRank = -1;
    /// The whole seconds that the countdown shows.
    int64_t m_drawnSecond = -1;
    std::optional<DateTime> m_pendingEnterCheck;
    RoutineHandle m_enterCheck;
};
