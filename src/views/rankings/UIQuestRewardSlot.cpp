/*
 * Shows one band of a reward table and answers taps on its items. The three row overloads skip a
 * null row and otherwise pass their values to the last `OnItemInit`, which draws the rank, unpacks
 * the reward into `m_ItemInfoList` and fills the cells from it. Cell and item share one index, and
 * `OnClickItem` relies on that to find what was tapped. `OnItemInit` clears the chosen mark, so
 * `Choice` has to come after it.
 */
#include "views/rankings/UIQuestRewardSlot.h"

#include <fmt/format.h>

#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "refdata/tables/EventRows.h"
#include "refdata/tables/QuestRows.h"
#include "views/events/EventTexts.h"
#include "views/events/ItemRewardInfo.h"
#include "views/events/UIEventRewardItemSlot.h"
#include "views/items/ItemInfo.h"

void UIQuestRewardSlot::Bind(Binder& bind) {
    bind(FIELD(m_RankInfo), FIELD(m_RankEffect), FIELD(m_RankBack), FIELD(itemSlotList), FIELD(m_Grid),
         FIELD(m_Choice));
}

void UIQuestRewardSlot::OnWake() {
    for (const auto& cell : itemSlotList) cell->Object().OnClick(this, &UIQuestRewardSlot::OnClickItem);
}

void UIQuestRewardSlot::OnClickItem(SceneObject& cell) {
    // Bounded by both lists, since there can be more cells than items or more items than cells; a
    // cell without an item opens nothing.
    for (size_t i = 0; i < itemSlotList.size() && i < m_ItemInfoList.size(); ++i) {
        if (&itemSlotList[i]->Object() != &cell) continue;
        // Inside the class `ItemInfo` means the nested struct, so the call below needs the leading
        // colons to reach the global one.
        const ItemInfo& item = m_ItemInfoList[i];
        ::ItemInfo::OpenItemInfoPopup(item.ItemType, item.ItemKey, item.ItemAmount);
    }
}

void UIQuestRewardSlot::OnItemInit(const CRefQuestRankingReward* row) {
    if (row) OnItemInit(row->RankStart, row->RankEnd, row->ItemType, row->ItemKey, row->ItemAmount);
}

void UIQuestRewardSlot::OnItemInit(const CRefMastersReward* row) {
    // Only the low byte holds the item's kind: 0x0103 would give 3.
    if (row) OnItemInit(row->RankStart, row->RankEnd, row->ItemType & 0xFF, row->ItemKey, row->ItemAmount);
}

void UIQuestRewardSlot::OnItemInit(const CRefRushReward* row) {
    if (row) OnItemInit(row->RankStart, row->RankEnd, row->ItemType & 0xFF, row->ItemKey, row->ItemAmount);
}

void UIQuestRewardSlot::OnItemInit(int rankStart, int rankEnd, uint8_t itemType, int itemKey, int itemAmount) {
    m_Choice->SetActive(false);
    // A single rank shows its number, the effect and its own sprite. A band such as 4 to 10 is
    // written over three lines, without the effect and with the sprite for rank 0.
    if (rankStart == rankEnd) {
        m_RankInfo->SetText(std::to_string(rankStart));
        m_RankEffect->SetActive(true);
        m_RankBack->SetSpriteName(EventTexts::RankSprite(rankStart));
    } else {
        m_RankInfo->SetText(fmt::format("{0}\n-\n{1}", rankStart, rankEnd));
        m_RankBack->SetSpriteName(EventTexts::RankSprite(0));
        m_RankEffect->SetActive(false);
    }
    // A package opens into its rows, in their order.
    m_ItemInfoList.clear();
    for (const ItemRewardInfo& item : RewardItemsOf(static_cast<EItemType>(itemType), itemKey, itemAmount)) {
        m_ItemInfoList.push_back({item.Type, item.Key, item.Amount});
    }
    for (size_t i = 0; i < itemSlotList.size(); ++i) {
        if (i < m_ItemInfoList.size()) {
            // Shown as well as drawn: a row is reused, and an earlier band may have hidden the cell.
            const ItemInfo& item = m_ItemInfoList[i];
            itemSlotList[i]->InitItem(ItemRewardInfo{item.ItemType, item.ItemKey, item.ItemAmount});
        } else {
            itemSlotList[i]->Hide();
        }
    }
    // Last, once the cells have been filled or hidden, so that the layout follows the cells now in
    // use.
    m_Grid->Reposition();
}

void UIQuestRewardSlot::Choice() { m_Choice->SetActive(true); }

bool UIQuestRewardSlot::IsChosen() const { return m_Choice->ActiveSelf(); }
