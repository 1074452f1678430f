#pragma once

#include "core/SceneComponent.h"
#include "views/items/UIRewardItem.h"

class Grid;
class Label;
struct CEventRankingRewardInfo;
struct CQuestMileStoneInfo;
struct CRefMastersReward;
struct CRefQuestRankingReward;
struct CRefRushReward;

/// A compact reward cell: up to five item pictures, six for a milestone's package, and a rank. The event list's cards
/// and the tabbed quest view show it.
class UIRankingRewardSlot : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void SetInfo(const CRefQuestRankingReward* row);
    void SetInfo(const CEventRankingRewardInfo* info);
    void SetInfo(const CRefMastersReward* row);
    void SetInfo(const CRefRushReward* row);
    /// A milestone's package; the rank stays as it was.
    void SetInfo(const CQuestMileStoneInfo* milestone);
    void HideAll();
    void SetItemImage(uint8_t ItemType, int ItemKey, int ItemCnt, int Index, int MaxCount);
    void SetRewardRank(int RankStart, int RankEnd);

    const Refs<UIRewardItem>& Items() const { return RewardItems; }

private:
    /// A reward row of the rankings: its item, at most five of a package, and its ranks.
    template <class Row>
    void ShowRow(const Row* row);

    Refs<UIRewardItem> RewardItems;
    Ref<Grid> Grid_;
    Ref<Label> lbRewardRank;
};
