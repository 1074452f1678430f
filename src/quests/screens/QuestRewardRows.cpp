/*
 * Shows the contents of a reward package in a fixed set of item cells, and builds the season
 * reward row on top of that: a milestone's points with its package below.
 */
#include "quests/screens/QuestRewardRows.h"

#include <fmt/format.h>

#include "core/localisation/Localization.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "refdata/DataManager.h"
#include "views/events/EventTexts.h"

namespace {

constexpr size_t kMilestoneCells = 6;

}  // namespace

namespace QuestRewards {

std::string MedalOf(int rank) { return std::string(EventTexts::RankSprite(rank)); }

void ShowPackage(const Refs<UIRewardItem>& cells, int packageID, size_t most) {
    // Clears what an earlier, longer package left behind. It comes before the lookup, so an
    // unknown package shows no cells at all.
    for (const auto& cell : cells) cell->SetActive(false);
    const RowList<CRefPackage>* rows = DataManager::Instance().GetPackage(packageID);
    if (!rows) return;
    // The smallest of the three wins: with a limit of 6, a package of 8 rows and 5 cells, 5 are
    // shown.
    const size_t count = std::min({most, rows->size(), cells.size()});
    for (size_t i = 0; i < count; ++i) {
        const CRefPackage* row = (*rows)[i];
        cells[i]->SetItemImage(static_cast<EItemType>(row->ItemType), row->ItemKey, row->ItemAmount,
                               static_cast<int>(i));
    }
}

}  // namespace QuestRewards

void UIQuestSeasonRewardSlot::Bind(Binder& bind) { bind(FIELD(m_PointLabel), FIELD(RewardItems), FIELD(m_RewardGrid)); }

void UIQuestSeasonRewardSlot::OnInitItem(int point, int ItemID) {
    m_PointLabel->SetText(fmt::format("{0} {1}", point, Localize("QuestMilestoneReward_Popup_Points")));
    SetItemImage(ItemID);
}

void UIQuestSeasonRewardSlot::SetItemImage(int ItemKey) {
    QuestRewards::ShowPackage(RewardItems, ItemKey, kMilestoneCells);
    // Laid out last, once it is settled which cells are visible.
    m_RewardGrid->Reposition();
}
