#pragma once

#include <memory>

#include "base/Event.h"
#include "core/SceneComponent.h"
#include "engine/scene/Math.h"
#include "messages/Enums.h"

class Label;
class ProgressBar;
class Sprite;
struct CQuestMileStoneInfo;

/// One milestone of a milestone track: its point goal, the gauge from the milestone before it to its own goal, and
/// whether it is received, can be claimed or is still ahead. A tap claims it when it can be claimed, and always tells
/// the owner.
class UIMileStoneSlot : public SceneComponent {
public:
    using ClickCallback = Callback<const CQuestMileStoneInfo&, SceneObject&>;

    static constexpr Color NORMAL_GAUGE = Color::FromBytes(77, 182, 6);
    static constexpr Color REWARD_GAUGE{0.886274f, 0.674509f, 0.019607f, 1};

    void Bind(Binder& bind) override;

    /// `PrevGoal` is the goal of the milestone before it on the track, 0 for the first; `isNext` marks the one that
    /// the track picks out, `isRemainReward` a track with something left to claim.
    void OnInitItem(std::shared_ptr<CQuestMileStoneInfo> milestoneinfo, int PrevGoal, int Point, bool isNext,
                    bool isRemainReward, ClickCallback ClickCallBack);
    void SetCompleted();
    void DisableLastOder();
    /// Puts the tutorial's tap marker on the slot, when it can be claimed.
    void SetTutorialTap(Ref<SceneObject> tfTutorialTap, bool Active);

    const std::shared_ptr<CQuestMileStoneInfo>& Milestone() const { return m_Milestoneinfo; }
    bool IsRewardCheck() const { return m_IsRewardCheck; }
    Ref<Sprite> Accent() const { return m_spriteAcc; }
    float GaugeValue() const;

protected:
    void OnWake() override;

private:
    void OnClick(SceneObject&);

    Ref<SceneObject> TutorialPos;
    Ref<SceneObject> m_CompleteGroup, m_ReciveGroup, m_NextGroup;
    Ref<Sprite> m_spriteGauge;
    Ref<ProgressBar> m_ProgressBar;
    Ref<Sprite> m_spriteAcc;
    Ref<Label> m_Point;
    int m_MileStoneOrderID = 0;
    std::shared_ptr<CQuestMileStoneInfo> m_Milestoneinfo;
    bool m_IsRewardCheck = false;
    ClickCallback m_ClickCallBack;
};

/// A milestone's row of reward buttons, which the game leaves as its template draws it.
class UIMileStoneReward : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void SetMileStoneReward(int OrderID);
    void SetCoinImage(int) {}
    void SetGoldImage(int) {}
    void SetLureImage(int) {}
    void SetEquipImage(int) {}
    void SetBoosterImage(int) {}
    void SetPackImage(int) {}
    void SetPackVariationImage(int) {}
    void SetCoinVariationImage(int) {}
    void SetGoldVariationImage(int) {}
    void SetFixEquipImage(int) {}
    void SetPackageImage(int) {}

protected:
    void OnWake() override;

private:
    void OnClickQuestReward(SceneObject&) {}

    Refs<Sprite> spMileStoneReward;
    Refs<SceneObject> BtnMileStoneReward;
    EItemType m_eItemType = EItemType::NONE;
    int m_ItemID = 0;
};
