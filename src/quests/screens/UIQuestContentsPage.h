/*
 * Declares a quest page as one scene component; the only bodies given here are small read-only
 * accessors. Group buttons, milestone slots, the selected index and the sort flags live as
 * members, so a refresh, a click and a frame update all work on the same state. The season and
 * daily countdowns run as routines, each with its own handle. Widget and data types are forward
 * declared, since the class names them only through pointers, references and handles.
 */
#pragma once

#include <memory>

#include "base/time/DateTime.h"
#include "core/SceneComponent.h"
#include "messages/Enums.h"
#include "quests/screens/UIMileStoneSlot.h"
#include "quests/screens/UIQuestBtnSlot.h"
#include "views/items/UIRewardItem.h"

class CenterOnChild;
class Grid;
class Label;
class ScrollView;
class Sprite;
class UIQuestScrollView;
struct CQuestMileStoneInfo;
struct CRefQuestGroupList;

/// The body of the quest popup: the current quest event's title and countdown, the player's points, its group
/// buttons with the quests of the one chosen, and its milestone track with a preview of the centred milestone's
/// rewards and the season's last milestone pinned beside it.
class UIQuestContentsPage : public SceneComponent {
public:
    // Two sets of four colours with matching suffixes, greens under NORMAL and cream to gold under
    // REWARD, so a switch between the looks should replace all four together.
    static constexpr Color NORMAL_LINE = Color::FromBytes(92, 212, 67);
    static constexpr Color NORMAL_TOP = Color::FromBytes(27, 148, 3);
    static constexpr Color NORMAL_GAR = Color::FromBytes(77, 158, 44);
    static constexpr Color NORMAL_PINT = Color::FromBytes(39, 158, 22);
    static constexpr Color REWARD_LINE = Color::FromBytes(255, 252, 230);
    static constexpr Color REWARD_TOP = Color::FromBytes(250, 197, 0);
    static constexpr Color REWARD_GAR = Color::FromBytes(232, 172, 79);
    static constexpr Color REWARD_PINT = Color::FromBytes(226, 172, 5);

    void Bind(Binder& bind) override;

    void Onin();
    void SetGroupList(bool isRefresh);
    void SetMileStone();
    void OnRefreshQuest();
    void OnDailyReset(EEventType eEventType);
    void OnClickBtnSlot(int index);
    void OnClickMileStone(const CQuestMileStoneInfo& milestone, SceneObject& clicked);
    void OnCenter(SceneObject& centered);
    void SortCheck(const CRefQuestGroupList* GroupInfo);
    void SetDailyQuestTime(const CRefQuestGroupList* GroupInfo);
    void SetItemImage(EItemType ItemType, int ItemKey, int ItemCnt, int Index);

    // Starts at -1, which is no valid position in GroupButtons(), so check it before using it as
    // an index.
    int SelectedIndex() const { return m_SelectBtnIndex; }
    // Refers to the page's own list, not a copy: it changes when the page changes its buttons and
    // must not outlive the page.
    const Refs<UIQuestBtnSlot>& GroupButtons() const { return m_QuestBtnSlot; }
    const Refs<UIMileStoneSlot>& MileStoneSlots() const { return m_MileStoneSlotList; }
    Ref<UIQuestScrollView> QuestScroll() const { return m_QuestScroll; }
    bool IsSortLock() const { return m_IsSortLock; }
    bool IsListSort() const { return m_IsListSort; }
    bool IsLastReward() const { return m_IsLastReward; }

protected:
    void OnWake() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void OnClickFunction(SceneObject& clicked);
    /// The selected group's row, null without one.
    const CRefQuestGroupList* SelectedGroup() const;
    // Takes a reference while SelectedGroup() may return null, so test that pointer before passing
    // it on.
    bool HasQuestIn(const CRefQuestGroupList& group, EQuestState state) const;
    // The end time is passed by value, so a running countdown does not depend on the caller's
    // variable. The same holds for DailyEndTime().
    Routine SeasonEndTime(DateTime end);
    Routine DailyEndTime(DateTime end);
    Routine CenterLater(Ref<SceneObject> target);
    void SetLastRewardOn(bool on);

    Ref<Label> m_LabelTitle;
    Ref<SceneObject> m_RankBtn;
    Ref<Label> m_SeasonEndTime;
    Ref<ScrollView> m_MileStoneScroll;
    Ref<Grid> m_MileStoneGrid;
    Ref<UIMileStoneSlot> m_MileStoneContens;
    Ref<Label> m_MyPoint, m_TargetPoint;
    Ref<SceneObject> m_LastRewardGroup, m_CompleteGroup, m_NoCompleteGroup, m_ReciveGroup, m_LastMileStonBtn;
    Ref<SceneObject> m_MileStonTargetObj, m_BtnBottom;
    Ref<Label> m_DailyQuestEndTime;
    Ref<SceneObject> m_DailyQuestTimeGroup, m_DailyQuestInfo, m_SortBtn;
    Ref<Sprite> m_SortBtnBack;
    Refs<UIRewardItem> RewardItems;
    Ref<Grid> m_RewardGrid;
    Ref<UIQuestScrollView> m_QuestScroll;
    Refs<UIQuestBtnSlot> m_QuestBtnSlot;
    Ref<CenterOnChild> m_Center;
    Ref<Sprite> spriteRewardLine, spriteRewardTop, spriteRewardGradation;
    Ref<Label> labelRewardPint;

    EEventType m_EventType = EEventType::NONE;
    Refs<UIMileStoneSlot> m_MileStoneSlotList;
    int m_SelectBtnIndex = -1;
    RoutineHandle m_seasonCountdown, m_dailyCountdown;
    bool m_IsListSort = false;
    // Empty until a last milestone is stored, so test it before use. A shared_ptr member needs
    // only the forward declaration of the struct here.
    std::shared_ptr<CQuestMileStoneInfo> m_LastMileStone;
    // Sorting starts locked, while m_IsListSort starts false.
    bool m_IsSortLock = true;
    bool m_IsLastReward = false;
    Ref<UIMileStoneSlot> m_CenterSlot, m_LastSlot;
    // Starts true, unlike m_IsLastReward; the two flags are separate state and only the other has
    // an accessor.
    bool m_IsLastRewardOn = true;
};
