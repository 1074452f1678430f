#pragma once

#include <map>
#include <optional>

#include "base/time/DateTime.h"
#include "engine/scene/Component.h"
#include "messages/Enums.h"

class ScrollView;
class AnimationPlayer;
class Sprite;
class UITable;
class UIEventSlot;

/// The folding list of event cards on the lobby's home page: one fixed card each for the beginner quests, the normal
/// and weekly quests, the rush and the masters, and one for each running map-unlock quest, kept in one sorted order.
/// Folded it shows the first two cards that may show; unfolded, all of them.
class UIEventList final : public Component {
public:
    static constexpr int MAX_FOLD_VIEW_SLOT_COUNT = 2;

    void Bind(Binder& bind) override;

    void SetActiveTutorialTap(bool bActive);
    void RefreshTutorial();
    void RefreshMastersSlot();
    void RefreshRushSlot();
    void RefreshQuestSlot();
    void RefreshWeeklyQuestSlot();
    void UpdateAllEventSlot();
    void UpdateTableReposition();
    void ShowRankEffect();
    void SetEventClose(bool bIsFold);
    void RefreshUnLockQuestSlot(int mapID);
    void RefreshUnLockQuestAllSlot();
    void RefreshMastersInsettlement(std::optional<DateTime> targetTime);
    void RefreshRushInsettlement(std::optional<DateTime> targetTime);
    void UpdateEventTutorial(ETutorialEventState State);

    /// The order of the cards: by priority, then by event kind, and unlock quests by map.
    static bool CompareEvent(const UIEventSlot& a, const UIEventSlot& b);

    bool IsFold() const { return m_IsFold; }
    const Refs<UIEventSlot>& ActiveSlots() const { return activeEventSlotList; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;

    void UpdateSlot();
    void Sort();
    void CreateUnLockQuestScrollView();
    void RemoveUnlockSlot(int mapID);
    void RestartScrollReset();
    Routine OnSrcollReset();
    void OnChangeLanguage();

    Ref<::ScrollView> ScrollView;
    Ref<UITable> m_UITable;
    Ref<UIEventSlot> OriginTutorialSlot, OriginQuestSlot, OriginQuestWeeklySlot, OriginRushSlot, OriginMastersSlot;
    Ref<SceneObject> goEventListGroup, goNoEventGroup;
    Ref<SceneObject> BtnTweenPlay, BtnTweenReverse;
    /// The unfold and fold clips, played by the buttons.
    Ref<AnimationPlayer> UITweenPlay, UITweenReverse;
    Ref<Sprite> SpriteFrame;
    float SpriteFrameMinY = 211;
    float SpriteFrameMaxY = 700;
    Ref<SceneObject> OriginQuestUnlockSlot;

    std::map<int, Ref<UIEventSlot>> m_ListUnlockQuestSlot;
    Refs<UIEventSlot> activeEventSlotList;
    bool m_IsFold = true;
    int m_rushUnlockLevel = -1;
    RoutineHandle m_scrollReset;
};
