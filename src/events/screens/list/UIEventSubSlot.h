#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "messages/Enums.h"

class Label;
class UIEventRewardItemSlot;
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

    Refs<SceneObject> goSubEventGroupType;
    Ref<SceneObject> goType3OutOfRankRewardGroup;
    Ref<UIEventRewardItemSlot> m_UIType1RankingRewardSlot;
    Ref<UIEventRewardItemSlot> m_UIType2RankingRewardSlot;
    Refs<Label> lbDescs;
};
