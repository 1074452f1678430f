/*
 * Fills the preview under an event card from what the quest, rush or masters manager reports. An
 * event's setter picks one of the bound groups and then switches the reward cells, the description
 * labels and the out-of-rank group to match. Nothing is remembered here apart from the scene
 * objects themselves, so whatever one call switches on stays on until a later call switches it
 * off. A reward waiting to be claimed comes first for the tutorial, the rush and the masters,
 * while for other quests the state passed in by the caller decides.
 */
#include "events/screens/list/UIEventSubSlot.h"

#include "core/localisation/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "messages/EventMessages.h"
#include "messages/RankingMessages.h"
#include "messages/RewardMessages.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"
#include "views/rankings/UIRankingRewardSlot.h"

void UIEventSubSlot::Bind(Binder& bind) {
    bind(FIELD(goSubEventGroupType), FIELD(goType3OutOfRankRewardGroup), FIELD(m_UIType1RankingRewardSlot),
         FIELD(m_UIType2RankingRewardSlot), FIELD(lbDescs));
}

// A null reward is a normal argument: the cell is hidden, yet SetInfo still receives the null, so
// it must accept one for each reward type passed from here.
template <class Reward>
void UIEventSubSlot::ShowIn(UIRankingRewardSlot& slot, const Reward* reward) {
    slot.SetActive(reward != nullptr);
    slot.SetInfo(reward);
}

void UIEventSubSlot::HideGroups() {
    for (const auto& group : goSubEventGroupType) group->SetActive(false);
}

void UIEventSubSlot::SetUISubEventGroupType(EUISubEventGroupType eGroupType) {
    HideGroups();
    // The enum value is the index into the bound list, so the layout must keep its groups in the
    // enum's order: MileStoneReward is 1 and lights the second group. With a shorter list, a value
    // past the end leaves all groups hidden.
    const auto index = static_cast<size_t>(eGroupType);
    if (index < goSubEventGroupType.size()) goSubEventGroupType[index]->SetActive(true);
}

void UIEventSubSlot::SetDesc(bool isActive, std::string_view key) {
    for (const auto& label : lbDescs) {
        label->SetText(Localize(key));
        label->SetActive(isActive);
    }
}

void UIEventSubSlot::SetQuest(const QuestEventInfo* EventInfo, EQuestState state) {
    if (!EventInfo || goSubEventGroupType.empty()) return;
    // A state without a branch below, such as Break, ends here with no group showing.
    HideGroups();
    QuestManager& quests = QuestManager::Instance();
    const EEventType type = EventInfo->EventType;
    if (state == EQuestState::RankResult) {
        const auto mine = quests.GetMyRankInfo(type);
        const RowList<CRefQuestRankingReward>* rows = DataManager::Instance().GetListQuestRankingReward(
            static_cast<int>(type), EventInfo->SeasonID, EventInfo->SeasonGroupID);
        const CRefQuestRankingReward* found = nullptr;
        if (mine && rows) {
            for (const CRefQuestRankingReward* row : *rows) {
                // Both ends of a band count and the first match wins: rank 15 passes over a row
                // for 1 to 10 and stops at one for 11 to 20. A missing entry, a missing table or a
                // rank outside the bands leaves found null, which leads to the out-of-rewards
                // text.
                if (row->RankStart <= mine->Rank && mine->Rank <= row->RankEnd) {
                    found = row;
                    break;
                }
            }
        }
        if (found) {
            SetUISubEventGroupType(EUISubEventGroupType::Text);
            SetDesc(false, "");
            goType3OutOfRankRewardGroup->SetActive(false);
            ShowIn(*m_UIType1RankingRewardSlot, found);
        } else {
            SetUISubEventGroupType(EUISubEventGroupType::QuestReward);
            SetDesc(true, "EventList_OutOfRewards");
        }
    } else if (state == EQuestState::Progress) {
        SetUISubEventGroupType(EUISubEventGroupType::Text);
        SetDesc(false, "");
        goType3OutOfRankRewardGroup->SetActive(false);
        // The temporary that owns the milestone lives until the end of this statement, which
        // covers the call. With no next milestone the cell is hidden.
        ShowIn(*m_UIType1RankingRewardSlot, quests.GetNextMileStone(type, EventInfo->SeasonID).get());
    } else if (state == EQuestState::RewardRecive) {
        SetUISubEventGroupType(EUISubEventGroupType::MileStoneReward);
        ShowIn(*m_UIType2RankingRewardSlot, quests.GetRewardMileStone(type, EventInfo->SeasonID).get());
    }
}

void UIEventSubSlot::SetTutorialSubSlot() {
    HideGroups();
    QuestManager& quests = QuestManager::Instance();
    // A claimable milestone hides the progress towards the next one, which is looked up only when
    // there is nothing to claim.
    if (const auto reward = quests.GetTutorialRewardMileStone()) {
        SetUISubEventGroupType(EUISubEventGroupType::MileStoneReward);
        ShowIn(*m_UIType2RankingRewardSlot, reward.get());
        return;
    }
    SetUISubEventGroupType(EUISubEventGroupType::Text);
    SetDesc(false, "");
    goType3OutOfRankRewardGroup->SetActive(false);
    ShowIn(*m_UIType1RankingRewardSlot, quests.GetTutorialNextMileStone().get());
}

// Shows the head of the manager's reward queue and tells the caller to stop there. False means
// that nothing was touched, so the caller must draw the preview itself.
template <class Manager>
bool UIEventSubSlot::ShowQueuedReward(Manager& manager) {
    if (!manager.CanReceiveReward()) return false;
    SetUISubEventGroupType(EUISubEventGroupType::QuestReward);
    SetDesc(false, "");
    m_UIType1RankingRewardSlot->SetActive(false);
    goType3OutOfRankRewardGroup->SetActive(false);
    ShowIn(*m_UIType2RankingRewardSlot, manager.EventRankingRewardInfoQueue().Peek().get());
    return true;
}

template <class Row>
void UIEventSubSlot::ShowMyReward(const Row* row) {
    SetUISubEventGroupType(EUISubEventGroupType::Text);
    // This cell may still be on from a queued reward shown by an earlier call.
    m_UIType2RankingRewardSlot->SetActive(false);
    if (row) {
        SetDesc(false, "");
        goType3OutOfRankRewardGroup->SetActive(false);
        ShowIn(*m_UIType1RankingRewardSlot, row);
        return;
    }
    SetDesc(true, "EventList_OutOfRewards");
    m_UIType1RankingRewardSlot->SetActive(false);
    goType3OutOfRankRewardGroup->SetActive(true);
}

void UIEventSubSlot::SetRush() {
    FishRushManager& rush = FishRushManager::Instance();
    if (ShowQueuedReward(rush)) return;
    const auto text = [this](std::string_view key) {
        SetUISubEventGroupType(EUISubEventGroupType::Text);
        m_UIType1RankingRewardSlot->SetActive(false);
        m_UIType2RankingRewardSlot->SetActive(false);
        goType3OutOfRankRewardGroup->SetActive(false);
        SetDesc(true, key);
    };
    // The new-season flag reads differently by case: outside a running season it announces the
    // next one, inside it invites the player if joining is possible. Only a player already in the
    // season gets past both lines to the round checks.
    if (!rush.IsRunning()) return text(rush.IsNewSeason() ? "EventList_NextSeason" : "EventList_Preparing");
    if (rush.IsNewSeason()) return text(rush.PossibleJoin() ? "EventList_ChallengeStart" : "EventList_NextSeason");
    if (!rush.IsPlayingRound()) {
        return text(rush.IsSettlemneting() ? "EventList_InSettlement" : "EventList_Preparing");
    }
    ShowMyReward(rush.GetMyReward());
}

void UIEventSubSlot::SetMasters() {
    MastersManager& masters = MastersManager::Instance();
    if (ShowQueuedReward(masters)) return;
    const auto text = [this](std::string_view key) {
        SetUISubEventGroupType(EUISubEventGroupType::Text);
        m_UIType1RankingRewardSlot->SetActive(false);
        m_UIType2RankingRewardSlot->SetActive(false);
        goType3OutOfRankRewardGroup->SetActive(false);
        SetDesc(true, key);
    };
    // A beginner's preview does not depend on IsRunning: unless the season is new or being
    // settled, it goes on to the reward for the current rank.
    if (masters.IsBeginner()) {
        if (masters.IsNewSeason()) return text("EventList_ChallengeStart");
        if (masters.IsSettlemneting()) return text("EventList_InSettlement");
    } else if (!masters.IsRunning()) {
        return text(masters.IsNewSeason() ? "EventList_NextSeason" : "EventList_InSettlement");
    } else if (masters.IsNewSeason()) {
        return text(masters.PossibleJoin() ? "EventList_ChallengeStart" : "EventList_NextSeason");
    }
    ShowMyReward(masters.GetMyReward());
}
