#pragma once

#include "core/SceneComponent.h"
#include "messages/Enums.h"
#include "views/items/UIRewardItem.h"

class Grid;
class Label;
class Sprite;
struct CEventRankingRewardInfo;
struct CQuestMileStoneInfo;
struct CRefMastersReward;
struct CRefQuestRankingReward;
struct CRefRushReward;

/// One band of ranks of a ranking's reward table: the rank or range on its medal, and the items it pays, a package
/// opened into its contents. A tap on an item shows what it is.
class UIQuestRewardSlot : public SceneComponent {
public:
    struct ItemInfo {
        EItemType ItemType{};
        int ItemKey = 0;
        int ItemAmount = 0;
    };

    void Bind(Binder& bind) override;

    void OnItemInit(const CRefQuestRankingReward* row);
    void OnItemInit(const CRefMastersReward* row);
    void OnItemInit(const CRefRushReward* row);
    void OnItemInit(int rankStart, int rankEnd, uint8_t itemType, int itemKey, int itemAmount);
    /// Marks the band that holds the player's rank.
    void Choice();

    const std::vector<ItemInfo>& Items() const { return m_ItemInfoList; }

private:
    Ref<Label> m_RankInfo;
    Ref<SceneObject> m_RankEffect;
    Ref<Sprite> m_RankBack;
    Refs<UIRewardItem> itemSlotList;
    Ref<Grid> m_Grid;
    Ref<SceneObject> m_Choice;
    std::vector<ItemInfo> m_ItemInfoList;
};

/// A compact reward cell: up to five item pictures, six for a milestone's package, and a rank.
class UIRankingRewardSlot : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void SetInfo(const CRefQuestRankingReward* row);
    void SetInfo(const CEventRankingRewardInfo* info);
    void SetInfo(const CRefMastersReward* row);
    void SetInfo(const CRefRushReward* row);
    void SetInfo(const CQuestMileStoneInfo* milestone);
    void HideAll();
    void SetItemImage(uint8_t ItemType, int ItemKey, int ItemCnt, int Index, int MaxCount);
    void SetRewardRank(int RankStart, int RankEnd);

private:
    Refs<UIRewardItem> RewardItems;
    Ref<Grid> Grid_;
    Ref<Label> lbRewardRank;
};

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
