#pragma once

#include <vector>

#include "core/SceneComponent.h"
#include "messages/Enums.h"

class Grid;
class Label;
class Sprite;
class UIEventRewardItemSlot;
struct CRefMastersReward;
struct CRefQuestRankingReward;
struct CRefRushReward;

/// One band of ranks of a ranking's reward table: the rank or range on its medal, and the items it pays, a package
/// opened into its contents. A tap on an item shows what it is. The quests', the rush's and the masters' tables share
/// it.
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
    bool IsChosen() const;

    const std::vector<ItemInfo>& Items() const { return m_ItemInfoList; }

private:
    void OnWake() override;
    void OnClickItem(SceneObject& cell);

    Ref<Label> m_RankInfo;
    Ref<SceneObject> m_RankEffect;
    Ref<Sprite> m_RankBack;
    Refs<UIEventRewardItemSlot> itemSlotList;
    Ref<Grid> m_Grid;
    Ref<SceneObject> m_Choice;
    std::vector<ItemInfo> m_ItemInfoList;
};
