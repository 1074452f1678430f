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
#include "views/events/ItemRewardInfo.h"
#include "views/events/UIEventRewardItemSlot.h"

namespace {

/// A package shows its first item; a milestone's reward is a package.
void ShowItem(UIEventRewardItemSlot& slot, EItemType type, int key, int amount) {
    const std::vector<ItemRewardInfo> items = RewardItemsOf(type, key, amount);
    slot.InitItem(items.empty() ? std::nullopt : std::optional(items.front()));
}

void ShowMileStone(UIEventRewardItemSlot& slot, const QuestManager::MileStone& mileStone) {
    if (!mileStone) return slot.Hide();
    ShowItem(slot, EItemType::PACKAGE, mileStone->PackageID, 1);
}

}  // namespace

void UIEventSubSlot::Bind(Binder& bind) {
    bind(FIELD(goSubEventGroupType), FIELD(goType3OutOfRankRewardGroup), FIELD(m_UIType1RankingRewardSlot),
         FIELD(m_UIType2RankingRewardSlot), FIELD(lbDescs));
}

void UIEventSubSlot::HideGroups() {
    for (const auto& group : goSubEventGroupType) group->SetActive(false);
}

void UIEventSubSlot::SetUISubEventGroupType(EUISubEventGroupType eGroupType) {
    HideGroups();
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
            ShowItem(*m_UIType1RankingRewardSlot, static_cast<EItemType>(found->ItemType), found->ItemKey,
                     found->ItemAmount);
        } else {
            SetUISubEventGroupType(EUISubEventGroupType::QuestReward);
            SetDesc(true, "EventList_OutOfRewards");
        }
    } else if (state == EQuestState::Progress) {
        SetUISubEventGroupType(EUISubEventGroupType::Text);
        SetDesc(false, "");
        goType3OutOfRankRewardGroup->SetActive(false);
        ShowMileStone(*m_UIType1RankingRewardSlot, quests.GetNextMileStone(type, EventInfo->SeasonID));
    } else if (state == EQuestState::RewardRecive) {
        SetUISubEventGroupType(EUISubEventGroupType::MileStoneReward);
        ShowMileStone(*m_UIType2RankingRewardSlot, quests.GetRewardMileStone(type, EventInfo->SeasonID));
    }
}

void UIEventSubSlot::SetTutorialSubSlot() {
    HideGroups();
    QuestManager& quests = QuestManager::Instance();
    if (const auto reward = quests.GetTutorialRewardMileStone()) {
        SetUISubEventGroupType(EUISubEventGroupType::MileStoneReward);
        ShowMileStone(*m_UIType2RankingRewardSlot, reward);
        return;
    }
    SetUISubEventGroupType(EUISubEventGroupType::Text);
    SetDesc(false, "");
    goType3OutOfRankRewardGroup->SetActive(false);
    ShowMileStone(*m_UIType1RankingRewardSlot, quests.GetTutorialNextMileStone());
}

template <class Manager>
bool UIEventSubSlot::ShowQueuedReward(Manager& manager) {
    if (!manager.CanReceiveReward()) return false;
    SetUISubEventGroupType(EUISubEventGroupType::QuestReward);
    SetDesc(false, "");
    m_UIType1RankingRewardSlot->Hide();
    goType3OutOfRankRewardGroup->SetActive(false);
    const auto head = manager.EventRankingRewardInfoQueue().Peek();
    if (head && head->ItemInfo) {
        ShowItem(*m_UIType2RankingRewardSlot, head->ItemInfo->Type, head->ItemInfo->Key, head->ItemInfo->Amount);
    } else {
        m_UIType2RankingRewardSlot->Hide();
    }
    return true;
}

template <class Row>
void UIEventSubSlot::ShowMyReward(const Row* row) {
    SetUISubEventGroupType(EUISubEventGroupType::Text);
    m_UIType2RankingRewardSlot->Hide();
    if (row) {
        SetDesc(false, "");
        goType3OutOfRankRewardGroup->SetActive(false);
        ShowItem(*m_UIType1RankingRewardSlot, static_cast<EItemType>(row->ItemType), row->ItemKey, row->ItemAmount);
        return;
    }
    SetDesc(true, "EventList_OutOfRewards");
    m_UIType1RankingRewardSlot->Hide();
    goType3OutOfRankRewardGroup->SetActive(true);
}

void UIEventSubSlot::SetRush() {
    FishRushManager& rush = FishRushManager::Instance();
    if (ShowQueuedReward(rush)) return;
    const auto text = [this](std::string_view key) {
        SetUISubEventGroupType(EUISubEventGroupType::Text);
        m_UIType1RankingRewardSlot->Hide();
        m_UIType2RankingRewardSlot->Hide();
        goType3OutOfRankRewardGroup->SetActive(false);
        SetDesc(true, key);
    };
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
        m_UIType1RankingRewardSlot->Hide();
        m_UIType2RankingRewardSlot->Hide();
        goType3OutOfRankRewardGroup->SetActive(false);
        SetDesc(true, key);
    };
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
