#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "messages/Enums.h"

class Label;
class UIRankingRewardSlot;
struct QuestEventInfo;

/// The small preview below an event card: a line of text, the reward of the next milestone or of the player's rank,
/// or the reward that waits to be claimed.
class UIEventSubSlot final : public Component {
public:
    enum class EUISubEventGroupType { Text, MileStoneReward, QuestReward };
    /// The card's display state, which decides what the preview shows.
    enum class EQuestState {
        None,
        NewSeason,
        DailyNewQuest,
        RewardRecive,
        Progress,
        RankResult,
        RankResultOff,
        Settiement,
        Break,
        EnterTimeOut
    };

    void Bind(Binder& bind) override;

    void SetQuest(const QuestEventInfo* EventInfo, EQuestState state);
    void SetTutorialSubSlot();
    void SetRush();
    void SetMasters();
    void SetUISubEventGroupType(EUISubEventGroupType eGroupType);
    void SetDesc(bool isActive, std::string_view key);

private:
    void HideGroups();
    template <class Manager>
    bool ShowQueuedReward(Manager& manager);
    template <class Row>
    void ShowMyReward(const Row* row);
    /// Shows the cell with what it is given, or hides it for nothing.
    template <class Reward>
    static void ShowIn(UIRankingRewardSlot& slot, const Reward* reward);

    Refs<SceneObject> goSubEventGroupType;
    Ref<SceneObject> goType3OutOfRankRewardGroup;
    Ref<UIRankingRewardSlot> m_UIType1RankingRewardSlot;
    Ref<UIRankingRewardSlot> m_UIType2RankingRewardSlot;
    Refs<Label> lbDescs;
};
