/*
 * Draws one milestone of a track and sends the claim when it is tapped. The owner hands in the
 * milestone with the points so far through OnInitItem, which settles the state and the gauge; a
 * tap then acts on that stored state, first towards the quest manager and then towards the owner.
 * SetCompleted moves the slot on without a fresh OnInitItem.
 */
#include "quests/screens/UIMileStoneSlot.h"

#include "core/effects/FollowTarget.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "messages/QuestMessages.h"
#include "quests/QuestManager.h"
#include "quests/screens/QuestGauge.h"
#include "refdata/DataManager.h"

namespace {

constexpr Color kNextPoint = Color::FromBytes(46, 46, 46);
constexpr Color kOtherPoint = Color::FromBytes(115, 114, 114);

}  // namespace

void UIMileStoneSlot::Bind(Binder& bind) {
    bind(FIELD(TutorialPos), FIELD(m_CompleteGroup), FIELD(m_ReciveGroup), FIELD(m_NextGroup), FIELD(m_spriteGauge),
         FIELD(m_ProgressBar), FIELD(m_spriteAcc), FIELD(m_Point));
}

void UIMileStoneSlot::OnWake() { Object().OnClick(this, &UIMileStoneSlot::OnClick); }

void UIMileStoneSlot::OnInitItem(std::shared_ptr<CQuestMileStoneInfo> milestoneinfo, int PrevGoal, int Point,
                                 bool isNext, bool isRemainReward, ClickCallback ClickCallBack) {
    m_Milestoneinfo = std::move(milestoneinfo);
    if (!m_Milestoneinfo) return;
    const CQuestMileStoneInfo& milestone = *m_Milestoneinfo;
    m_ClickCallBack = std::move(ClickCallBack);
    m_MileStoneOrderID = milestone.OrderID;
    // The three groups exclude each other. For a goal of 100 not yet received, 120 points show the
    // claim group and 80 the next group; once received, the complete group shows whatever the
    // points.
    m_IsRewardCheck = !milestone.Received && Point >= milestone.QuestPointGoal;
    m_CompleteGroup->SetActive(milestone.Received);
    m_ReciveGroup->SetActive(m_IsRewardCheck);
    m_NextGroup->SetActive(!milestone.Received && Point < milestone.QuestPointGoal);
    m_spriteAcc->SetActive(false);
    m_Point->SetText(std::to_string(milestone.QuestPointGoal));
    // The colour tells of the whole track, not of this slot: one reward left to claim anywhere
    // turns it.
    m_spriteGauge->SetColor(isRemainReward ? REWARD_GAUGE : NORMAL_GAUGE);
    // A goal equal to the one before leaves no room for a gauge: it is full once reached.
    m_ProgressBar->SetValue(QuestGauge(Point, PrevGoal, milestone.QuestPointGoal));
    m_Point->SetColor(isNext ? kNextPoint : kOtherPoint);
}

float UIMileStoneSlot::GaugeValue() const { return m_ProgressBar->Value(); }

void UIMileStoneSlot::OnClick(SceneObject&) {
    // The flag is the one settled by the last OnInitItem or SetCompleted; points are not compared
    // again here.
    if (m_IsRewardCheck) QuestManager::Instance().SendQuestMilestoneRewardReq(m_MileStoneOrderID);
    if (m_Milestoneinfo) m_ClickCallBack(*m_Milestoneinfo, Object());
}

void UIMileStoneSlot::SetCompleted() {
    if (!m_Milestoneinfo) return;
    // With the flag cleared, a later tap sends no second claim but still reaches the owner.
    m_IsRewardCheck = false;
    m_CompleteGroup->SetActive(true);
    m_ReciveGroup->SetActive(false);
    m_NextGroup->SetActive(false);
    m_spriteAcc->SetActive(false);
}

// Hides the state marks only. The milestone and the claim flag stay, so a tap works as before.
void UIMileStoneSlot::DisableLastOder() {
    m_CompleteGroup->SetActive(false);
    m_ReciveGroup->SetActive(false);
    m_NextGroup->SetActive(false);
    m_spriteAcc->SetActive(false);
}

void UIMileStoneSlot::SetTutorialTap(Ref<SceneObject> tfTutorialTap, bool Active) {
    if (!m_IsRewardCheck || !tfTutorialTap) return;
    // A marker that still followed its old target would be pulled off the slot again.
    if (const Ref<FollowTarget> follow = tfTutorialTap->GetComponent<FollowTarget>()) follow->SetEnabled(false);
    TutorialPos->SetActive(Active);
    tfTutorialTap->SetParent(*TutorialPos);
    // Set after the parent, since the position is relative to it: zero puts the marker exactly on
    // TutorialPos.
    tfTutorialTap->SetLocalPosition({0, 0, 0});
}

void UIMileStoneReward::Bind(Binder& bind) { bind(FIELD(spMileStoneReward), FIELD(BtnMileStoneReward)); }

void UIMileStoneReward::OnWake() {
    for (const auto& button : BtnMileStoneReward) button->OnClick(this, &UIMileStoneReward::OnClickQuestReward);
}

void UIMileStoneReward::SetMileStoneReward(int OrderID) {
    const QuestManager& quests = QuestManager::Instance();
    // What the row should show of it is still open; it stays as its template draws it.
    (void)DataManager::Instance().GetQuestPointSumReward(quests.SeasonID(), quests.SeasonGroupID(), OrderID);
}
