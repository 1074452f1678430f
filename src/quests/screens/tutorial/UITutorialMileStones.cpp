/*
 * Turns the beginner quests' points and milestones into the strip, its reward cells and the box of
 * the last milestone. SetMileStone is the entry: it picks the milestone to aim for, sets the box,
 * fills the pooled slots and starts a delayed centring. OnCenter then shows the rewards of the
 * slot that lands in the middle, and a tap on a slot shows them at once. The box relies on
 * m_LastMileStone and m_IsLastReward as the latest SetMileStone left them, and OnFrame switches
 * the badge by comparing positions.
 */
#include "quests/screens/tutorial/UITutorialMileStones.h"

#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "messages/QuestMessages.h"
#include "quests/QuestManager.h"
#include "quests/screens/MileStoneStrip.h"
#include "quests/screens/QuestRewardRows.h"
#include "quests/screens/UIQuestContentsPage.h"

namespace {

using Colours = UIQuestContentsPage;
constexpr Color kNextTarget = Color::FromBytes(46, 46, 46);
constexpr Color kOtherTarget = Color::FromBytes(115, 114, 114);

// Reaching the goal exactly is enough: with a goal of 30, 30 points can claim and 29 cannot, and a
// received milestone never can.
bool IsClaimable(const CQuestMileStoneInfo& milestone, int points) {
    return !milestone.Received && points >= milestone.QuestPointGoal;
}

}  // namespace

void UITutorialMileStones::Bind(Binder& bind) {
    bind(FIELD(m_LastRewardGroup), FIELD(m_CompleteGroup), FIELD(m_NoCompleteGroup), FIELD(m_ReciveGroup),
         FIELD(m_LastMileStonBtn), FIELD(m_MileStonTargetObj), FIELD(m_MileStoneGrid), FIELD(m_MileStoneContens),
         FIELD(m_Center), FIELD(m_TargetPoint), FIELD(RewardItems), FIELD(m_RewardGrid), FIELD(spriteRewardLine),
         FIELD(spriteRewardTop), FIELD(spriteRewardGra), FIELD(labelRewardPint));
}

void UITutorialMileStones::OnWake() {
    m_MileStoneSlotList.SetTemplate(m_MileStoneContens, m_MileStoneGrid);
    m_LastMileStonBtn->OnClick(this, &UITutorialMileStones::OnClickLast);
    m_Center->onCenter.Assign(this, &UITutorialMileStones::OnCenter);
}

void UITutorialMileStones::SetMileStone() {
    m_IsLastReward = false;
    const QuestManager& quests = QuestManager::Instance();
    const int points = quests.TutorialQuestPoint();
    // The reward milestone has priority over the next one to reach. With neither, the strip
    // changes only if everything has been received; otherwise just the points colour is reset.
    MileStone target = quests.GetTutorialRewardMileStone();
    if (!target) target = quests.GetTutorialNextMileStone();
    const auto& milestones = quests.ListTutorialMileStoneReward().All();
    if (!target) {
        if (quests.IsCompletedTutorialReward()) ShowAllReceived();
        labelRewardPint->SetColor(Colours::NORMAL_PINT);
        return;
    }
    if (milestones.empty() || !m_MileStoneSlotList.IsReady()) {
        labelRewardPint->SetColor(Colours::NORMAL_PINT);
        return;
    }
    // The back of the list counts as the last milestone, so the list must run by rising goal;
    // FillSlots relies on the same order. SetLastBox reads this field and must come after it.
    m_LastMileStone = milestones.back();
    SetLastBox(points, target);
    const bool anyClaimable =
        std::ranges::any_of(milestones, [points](const auto& each) { return IsClaimable(*each, points); });
    FillSlots(points, target, anyClaimable);
    labelRewardPint->SetColor(anyClaimable ? Colours::REWARD_PINT : Colours::NORMAL_PINT);
}

void UITutorialMileStones::ShowAllReceived() {
    // Slots are made for a strip opened only now, so that it is not empty.
    const auto& milestones = QuestManager::Instance().ListTutorialMileStoneReward().All();
    if (!milestones.empty()) {
        m_LastMileStone = milestones.back();
        // No target leaves FillSlots without a slot to centre, so the centring on the last slot
        // below has no rival. SetCompleted follows the fill because the fill initialises the slots
        // again.
        FillSlots(QuestManager::Instance().TutorialQuestPoint(), nullptr, false);
    }
    for (const auto& slot : ShownSlots()) slot->SetCompleted();
    // With nothing left to aim for, the strip rests on its end.
    if (m_LastSlot) StartRoutine(CenterLater(m_LastSlot->Object()));
    m_CompleteGroup->SetActive(true);
    m_ReciveGroup->SetActive(false);
    m_NoCompleteGroup->SetActive(false);
}

// Shows one of three groups. With a last goal of 100, 99 points show the goal as text, 100 points
// show the claim group, and once received the complete group. The target must be set, as it is
// dereferenced while the goal is not reached; SetMileStone returns earlier without one.
void UITutorialMileStones::SetLastBox(int points, const MileStone& target) {
    const CQuestMileStoneInfo& last = *m_LastMileStone;
    const bool reached = points >= last.QuestPointGoal;
    m_IsLastReward = reached && !last.Received;
    m_ReciveGroup->SetActive(m_IsLastReward);
    m_CompleteGroup->SetActive(reached && last.Received);
    m_NoCompleteGroup->SetActive(!reached);
    if (reached) return;
    m_TargetPoint->SetText(std::to_string(last.QuestPointGoal));
    m_TargetPoint->SetColor(target->OrderID == last.OrderID ? kNextTarget : kOtherTarget);
}

void UITutorialMileStones::FillSlots(int points, const MileStone& target, bool anyClaimable) {
    const auto& milestones = QuestManager::Instance().ListTutorialMileStoneReward().All();
    int centre = -1;
    m_MileStoneSlotList.Fill(milestones.size(), "{0:03}_Contents", 0, [&](UIMileStoneSlot& slot, size_t i) {
        const MileStone& milestone = milestones[i];
        // A slot also gets the goal before its own: for goals 10, 30 and 60 the third slot
        // receives 30 and 60, the first 0 and 10.
        const int previous = i > 0 ? milestones[i - 1]->QuestPointGoal : 0;
        const bool isTarget = target && milestone->OrderID == target->OrderID;
        slot.OnInitItem(milestone, previous, points, isTarget, anyClaimable,
                        {this, &UITutorialMileStones::OnClickMileStone});
        if (isTarget) centre = static_cast<int>(i);
    });
    m_UIFirstTutorialMileStone = m_MileStoneSlotList.At(0);
    m_LastSlot = m_MileStoneSlotList.At(static_cast<int>(milestones.size()) - 1);
    if (const Ref<UIMileStoneSlot> slot = m_MileStoneSlotList.At(centre)) StartRoutine(CenterLater(slot->Object()));
}

Routine UITutorialMileStones::CenterLater(Ref<SceneObject> target) {
    // The slots were filled in this same frame, so scrolling waits until its end; the target is
    // tested after the wait because it may be gone by then.
    co_await EndOfFrame{};
    if (target) m_Center->CenterOn(target, true);
}

void UITutorialMileStones::OnCenter(SceneObject& centered) {
    const Ref<UIMileStoneSlot> slot = m_MileStoneSlotList.At(m_MileStoneSlotList.IndexOf(centered));
    if (!slot) return;
    MileStoneStrip::MoveHighlight(m_CenterSlot, slot);
    const auto& milestone = slot->Milestone();
    if (!milestone) return;
    // Worked out from the current points rather than kept from the fill, so the reward frame
    // follows the points at the time of centring.
    const bool claimable = IsClaimable(*milestone, QuestManager::Instance().TutorialQuestPoint());
    MileStoneStrip::ShowClaimable({spriteRewardLine, spriteRewardTop, spriteRewardGra}, *slot, claimable);
    SetItemImage(EItemType::PACKAGE, milestone->PackageID, 0, 0);
}

void UITutorialMileStones::OnClickMileStone(const CQuestMileStoneInfo& milestone, SceneObject& clicked) {
    SetItemImage(EItemType::PACKAGE, milestone.PackageID, 0, 0);
    m_Center->CenterOn(clicked);
    m_MileStonTargetObj->SetActive(false);
    for (const auto& slot : ShownSlots())
        slot->Accent()->SetActive(slot->Milestone() && slot->Milestone()->OrderID == milestone.OrderID);
}

// Centres the last slot whether or not it can be claimed; the claim is sent only when the latest
// SetMileStone found the goal reached and the reward not yet received. Before the first fill there
// is no last milestone and the tap does nothing.
void UITutorialMileStones::OnClickLast(SceneObject&) {
    if (!m_LastMileStone) return;
    if (m_LastSlot) m_Center->CenterOn(m_LastSlot->Object());
    if (m_IsLastReward) QuestManager::Instance().SendQuestMilestoneRewardReq(m_LastMileStone->OrderID);
}

// For a package, ItemCnt and Index are ignored. For other items the cells are hidden first, so an
// Index outside the range, such as 6 with six cells, leaves them empty. The grid is laid out last,
// after the cells have changed.
void UITutorialMileStones::SetItemImage(EItemType ItemType, int ItemKey, int ItemCnt, int Index) {
    if (ItemType == EItemType::PACKAGE) {
        QuestRewards::ShowPackage(RewardItems, ItemKey, kRewardCells);
    } else {
        for (const auto& cell : RewardItems) cell->SetActive(false);
        if (Index >= 0 && static_cast<size_t>(Index) < std::min(RewardItems.size(), kRewardCells))
            RewardItems[Index]->SetItemImage(ItemType, ItemKey, ItemCnt, Index);
    }
    m_RewardGrid->Reposition();
}

std::vector<Ref<UIMileStoneSlot>> UITutorialMileStones::ShownSlots() const {
    std::vector<Ref<UIMileStoneSlot>> shown;
    for (const auto& slot : m_MileStoneSlotList.Cells()) {
        if (slot && slot->ActiveSelf()) shown.push_back(slot);
    }
    return shown;
}

void UITutorialMileStones::SetLastRewardOn(bool on) {
    m_IsLastRewardOn = on;
    m_LastRewardGroup->SetActive(on);
}

// Acts only when the last slot crosses the marker, so the group is not switched each frame. With
// the marker at x 500, a slot at 620 turns the badge on, 480 turns it off, and exactly 500 keeps
// the present state.
void UITutorialMileStones::OnFrame() {
    if (!m_LastSlot || !m_MileStonTargetObj) return;
    const float x = m_LastSlot->Position().x;
    const float marker = m_MileStonTargetObj->Position().x;
    if (m_IsLastRewardOn && x < marker) SetLastRewardOn(false);
    if (!m_IsLastRewardOn && x > marker) SetLastRewardOn(true);
}
