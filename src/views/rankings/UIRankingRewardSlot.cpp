/*
 * Fills a row of reward cells and its rank label from a ranking row, an event's reward or a quest
 * milestone. Each `SetInfo` hides all cells first, stops there on null, and otherwise lets
 * `SetItemImage` place the reward before the grid is laid out again. A package is spread over the
 * cells, any other item takes one.
 */
#include "views/rankings/UIRankingRewardSlot.h"

#include <fmt/format.h>

#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "messages/EventMessages.h"
#include "messages/QuestMessages.h"
#include "refdata/DataManager.h"

namespace {

// The most package rows shown for a ranking; milestones have their own limit below.
constexpr int kRankingCells = 5;
constexpr int kMilestoneCells = 6;

}  // namespace

void UIRankingRewardSlot::Bind(Binder& bind) {
    bind(FIELD(RewardItems), FIELD(lbRewardRank));
    // Bound by an explicit name, since the member's own name differs from "Grid".
    bind.Field("Grid", Grid_);
}

void UIRankingRewardSlot::HideAll() {
    for (const auto& item : RewardItems) item->SetActive(false);
}

// A template because the three row types are separate structs that share only their field names.
template <class Row>
void UIRankingRewardSlot::ShowRow(const Row* row) {
    HideAll();
    if (!row) return;
    // The rush's and the masters' rows keep the item's kind in the low byte of a wider number.
    SetItemImage(static_cast<uint8_t>(row->ItemType & 0xFF), row->ItemKey, row->ItemAmount, 0, kRankingCells);
    SetRewardRank(row->RankStart, row->RankEnd);
    Grid_->Reposition();
}

void UIRankingRewardSlot::SetInfo(const CRefQuestRankingReward* row) { ShowRow(row); }

void UIRankingRewardSlot::SetInfo(const CRefMastersReward* row) { ShowRow(row); }

void UIRankingRewardSlot::SetInfo(const CRefRushReward* row) { ShowRow(row); }

void UIRankingRewardSlot::SetInfo(const CEventRankingRewardInfo* info) {
    HideAll();
    if (!info) return;
    // The item is optional: without one the rank is still shown, over empty cells.
    if (info->ItemInfo) {
        SetItemImage(static_cast<uint8_t>(info->ItemInfo->Type), info->ItemInfo->Key, info->ItemInfo->Amount, 0,
                     kRankingCells);
    }
    SetRewardRank(info->Rank, info->Rank);
    Grid_->Reposition();
}

void UIRankingRewardSlot::SetInfo(const CQuestMileStoneInfo* milestone) {
    HideAll();
    if (!milestone) return;
    // The amount is passed as 0 because a package's rows bring their own amounts. The rank label
    // is not touched here.
    SetItemImage(static_cast<uint8_t>(EItemType::PACKAGE), milestone->PackageID, 0, 0, kMilestoneCells);
    Grid_->Reposition();
}

void UIRankingRewardSlot::SetItemImage(uint8_t ItemType, int ItemKey, int ItemCnt, int Index, int MaxCount) {
    if (RewardItems.empty()) return;
    if (static_cast<EItemType>(ItemType) == EItemType::PACKAGE) {
        const RowList<CRefPackage>* rows = DataManager::Instance().GetPackage(ItemKey);
        if (!rows) return;
        // The smallest of the three limits wins: a package of 8 rows with a limit of 5 and 6 cells
        // shows 5. A negative limit is raised to 0 first, as the cast would turn it into a huge
        // number.
        const size_t count = std::min({static_cast<size_t>(std::max(MaxCount, 0)), rows->size(), RewardItems.size()});
        for (size_t i = 0; i < count; ++i) {
            const CRefPackage* row = (*rows)[i];
            RewardItems[i]->SetItemImage(static_cast<EItemType>(row->ItemType), row->ItemKey, row->ItemAmount,
                                         static_cast<int>(i));
        }
        return;
    }
    // `Index` is tested for its sign before the cast for the same reason; outside the cells
    // nothing is drawn.
    if (Index >= 0 && static_cast<size_t>(Index) < RewardItems.size())
        RewardItems[Index]->SetItemImage(static_cast<EItemType>(ItemType), ItemKey, ItemCnt, Index);
}

void UIRankingRewardSlot::SetRewardRank(int RankStart, int RankEnd) {
    // Ranks 3 and 3 read "3", ranks 4 and 10 read "4~10".
    lbRewardRank->SetText(RankStart == RankEnd ? std::to_string(RankStart)
                                               : fmt::format("{0}~{1}", RankStart, RankEnd));
}
