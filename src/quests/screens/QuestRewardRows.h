#pragma once

#include "core/SceneComponent.h"
#include "views/items/UIRewardItem.h"

class Grid;
class Label;

/// One milestone of a finished season's rewards: its points and what its package holds.
class UIQuestSeasonRewardSlot : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void OnInitItem(int point, int ItemID);
    void SetItemImage(int ItemKey);

private:
    Ref<Label> m_PointLabel;
    Refs<UIRewardItem> RewardItems;
    Ref<Grid> m_RewardGrid;
};

namespace QuestRewards {

/// Where a rank stands on a ranking row: gold, silver, bronze or plain.
std::string MedalOf(int rank);
/// Shows the rows of a package in `OrderID` order in the first cells, at most `most`, and hides the others.
void ShowPackage(const Refs<UIRewardItem>& cells, int packageID, size_t most);

}  // namespace QuestRewards
