#pragma once

#include <memory>

#include "core/SceneComponent.h"
#include "messages/Enums.h"
#include "quests/screens/UIMileStoneSlot.h"
#include "views/PooledList.h"
#include "views/items/UIRewardItem.h"

class CenterOnChild;
class Grid;
class Label;
class Sprite;
struct CQuestMileStoneInfo;

/// The beginner quests' milestone strip: a slot a point goal, centred on the milestone to aim for, the rewards of the
/// centred one below it, the box of the last milestone beside it, which claims that one, and a badge that points to
/// the last milestone while its slot lies beyond the strip's end.
class UITutorialMileStones : public SceneComponent {
public:
    static constexpr size_t kRewardCells = 6;

    void Bind(Binder& bind) override;

    /// Builds the strip from the beginner quests' points and milestones.
    void SetMileStone();
    /// Shows an item in the reward cells: a package's first rows from cell 0 on, anything else in cell `Index`.
    void SetItemImage(EItemType ItemType, int ItemKey, int ItemCnt, int Index);

    Ref<UIMileStoneSlot> FirstSlot() const { return m_UIFirstTutorialMileStone; }
    Ref<UIMileStoneSlot> LastSlot() const { return m_LastSlot; }
    Ref<UIMileStoneSlot> CenterSlot() const { return m_CenterSlot; }
    /// The slots on show, in order.
    std::vector<Ref<UIMileStoneSlot>> ShownSlots() const;
    const Refs<UIRewardItem>& Rewards() const { return RewardItems; }
    bool IsLastReward() const { return m_IsLastReward; }
    bool IsLastRewardOn() const { return m_IsLastRewardOn; }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    using MileStone = std::shared_ptr<CQuestMileStoneInfo>;

    /// Every milestone received: every slot and the box say so.
    void ShowAllReceived();
    void SetLastBox(int points, const MileStone& target);
    void FillSlots(int points, const MileStone& target, bool anyClaimable);
    Routine CenterLater(Ref<SceneObject> target);
    void OnCenter(SceneObject& centered);
    void OnClickMileStone(const CQuestMileStoneInfo& milestone, SceneObject& clicked);
    void OnClickLast(SceneObject&);
    void SetLastRewardOn(bool on);

    Ref<SceneObject> m_LastRewardGroup, m_CompleteGroup, m_NoCompleteGroup, m_ReciveGroup, m_LastMileStonBtn;
    Ref<SceneObject> m_MileStonTargetObj;
    Ref<Grid> m_MileStoneGrid;
    Ref<UIMileStoneSlot> m_MileStoneContens;
    Ref<CenterOnChild> m_Center;
    Ref<Label> m_TargetPoint;
    Refs<UIRewardItem> RewardItems;
    Ref<Grid> m_RewardGrid;
    Ref<Sprite> spriteRewardLine, spriteRewardTop, spriteRewardGra;
    Ref<Label> labelRewardPint;

    PooledList<UIMileStoneSlot> m_MileStoneSlotList;
    bool m_IsLastReward = false;
    MileStone m_LastMileStone;
    Ref<UIMileStoneSlot> m_UIFirstTutorialMileStone, m_CenterSlot, m_LastSlot;
    bool m_IsLastRewardOn = true;
};
