/*
 * Declares a quest view with three tabs and the parts it is built from. UIQuestMain holds the top
 * bar, two quest lists and the ranking tab, and decides which page is visible. The top bar owns
 * the milestone selection: its slots hold a Ref back to it and report clicks by order number, and
 * it passes the choice to the reward panel. The ranking tab keeps its two row lists apart, so each
 * is filled only when first needed.
 */
#pragma once

#include <memory>
#include <vector>

#include "base/time/DateTime.h"
#include "core/SceneComponent.h"
#include "messages/Enums.h"
#include "messages/Fwd.h"
#include "quests/screens/PanelQuestRank.h"
#include "views/rankings/UIRankingRewardSlot.h"

class Grid;
class Label;
class ScrollView;
class UIMileStoneReward;
class UIQuestScrollView;
// Declared ahead because the milestone slot refers to the top bar, which is defined after it and
// in turn holds the slots.
class UIQuestTop;
struct CPlayerQuest;

/// One milestone button of the tabbed view's top bar.
class UIQuestMileStoneSlot : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    // Must run before the slot can be clicked, since it stores the bar that the click handler
    // calls.
    void SetInfo(UIQuestTop& top, int OrderID, int QuestPoint);
    void SetQuestPoint(int point);
    void SetRewardState();

protected:
    void OnWake() override;

private:
    Ref<SceneObject> BtnSlot;
    Ref<Label> lbQuestPoint;
    Ref<SceneObject> goOpenedReward, goCloseReward;
    // Identifies the milestone in both the reward check and the click report, so it has to be the
    // row's order number and not the slot's position in the list.
    int m_OrderID = 0;
    Ref<UIQuestTop> m_pUIQuestTop;
};

/// The tabbed view's top bar: the points, the season's time and a button for each milestone.
class UIQuestTop : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void SetInfo();
    void SetMyQuestPoint();
    void SetMileStoneReward();
    void SetQuestTime();
    void UpdateRemainTime();
    void SetRemainTime(TimeSpan left);
    void SelectMileStone(int OrderID);
    void SetQuestReward() { goQuestRewardGroup->SetActive(true); }
    Ref<UIQuestMileStoneSlot> MakeMileStoneSlot(int OrderID);

protected:
    // Runs on each frame, but costs only a flag test once the countdown is over.
    void OnFrame() override { UpdateRemainTime(); }

private:
    Ref<Label> lbQuestTime, lbMyQuestPoint;
    Ref<SceneObject> goQuestRewardGroup;
    Ref<UIMileStoneReward> m_pUIMileStoneReward;
    Ref<UIQuestMileStoneSlot> goOrgMileStoneSlot;
    Ref<Grid> m_UIMileStoneGrid;
    Ref<ScrollView> m_UIMileStoneScrollView;
    // Written together by SetQuestTime() and meaningful only while m_IsTime is true; the countdown
    // reads just the end time.
    DateTime m_StartQuestTime, m_EndQuestTime;
    Refs<UIQuestMileStoneSlot> m_ListQuestMileStoneSlot;
    // Zero until a milestone is chosen, by the first unreached goal or by a click.
    int m_SelectedMileStoneID = 0;
    bool m_IsTime = false;
};

/// The ranking tab of the tabbed view: the normal quests' ranking, or its reward table.
class UIRankingScrollView : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void SetInfo() { SetRanking(true); }
    // Sets both groups and both buttons in one go and then builds the matching rows if there are
    // none yet, so use it rather than switching the groups one by one.
    void SetRanking(bool bIsRanking);
    void CreateRankingScrollView();
    void CreateRankingRewardScrollView();
    Ref<UIRankingSlot> MakeRankingSlot(int index);
    Ref<UIRankingRewardSlot> MakeRankingRewardSlot(int index);

protected:
    void OnWake() override;

private:
    Ref<SceneObject> goRewardGroup, goRankingGroup, BtnReward, BtnRanking;
    Ref<Grid> m_UIRankingGrid, m_UIRankingRewardGrid;
    Ref<ScrollView> m_UIRankingScrollView, m_UIRankingRewardScrollView;
    Ref<UIRankingSlot> goOrgRankingSlot;
    Ref<UIRankingRewardSlot> goOrgRankingRewardSlot;
    Ref<UIRankingSlot> m_UIMyRankingSlot;
    // An empty list means not built yet, so the Create methods use these lists as their own "done"
    // marks. Clearing one makes the next call add new rows.
    Refs<UIRankingSlot> m_ListRankingSlot;
    Refs<UIRankingRewardSlot> m_ListRankingRewardSlot;
};

/// Another arrangement of the quest screens, as three tabs: daily quests, season quests and the ranking.
class UIQuestMain : public SceneComponent {
public:
    // The order is part of the behaviour: a toggle's index in m_QuestToggle is cast straight to
    // this type, so moving a value here changes which page a toggle opens.
    enum class eQuestTabState { DAILY, SEASON, RANKING };

    void Bind(Binder& bind) override;

    void OnIn(bool isFirstCall);
    void SetTab(eQuestTabState tab);
    void OnClickClose() {}
    void OnClickAllClear() {}
    void CallbackQuestAllClear(int QuestPoint, const RecordList<CPlayerQuest>& ListDailyQuest,
                               const RecordList<CPlayerQuest>& ListSeasonQuest);
    void CallbackQuestClear(int QuestID, EQuestCategory Category);
    eQuestTabState Tab() const { return m_eCurQuestTabState; }

protected:
    void OnWake() override;

private:
    void OnClickQuestTab(SceneObject& toggle);

    Ref<SceneObject> BtnAllClear, BtnClose;
    Refs<SceneObject> m_QuestToggle;
    Ref<SceneObject> goDailyGroup, goSeasonGroup, goRankingGroup;
    Ref<UIQuestTop> m_UIQuestTop;
    Ref<UIQuestScrollView> m_UIDailyScrollView, m_UISeasonScrollView;
    Ref<UIRankingScrollView> m_UIRankingScrollView;
    // Starts at DAILY before any SetTab() call, so Tab() alone does not prove that the daily page
    // has been loaded.
    eQuestTabState m_eCurQuestTabState = eQuestTabState::DAILY;
};
