#include "views/rankings/UIQuestRewardSlot.h"

#include <fmt/format.h>

#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "refdata/tables/CReferenceManager.h"
#include "views/events/EventTexts.h"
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
    for (size_t i = 0; i < itemSlotList.size() && i < m_ItemInfoList.size(); ++i) {
        if (&itemSlotList[i]->Object() != &cell) continue;
        const ItemInfo& item = m_ItemInfoList[i];
        ::ItemInfo::OpenItemInfoPopup(item.ItemType, item.ItemKey, item.ItemAmount);
    }
}

void UIQuestRewardSlot::OnItemInit(const CRefQuestRankingReward* row) {
    if (row) OnItemInit(row->RankStart, row->RankEnd, row->ItemType, row->ItemKey, row->ItemAmount);
}

void UIQuestRewardSlot::OnItemInit(const CRefMastersReward* row) {
    if (row) OnItemInit(row->RankStart, row->RankEnd, row->ItemType & 0xFF, row->ItemKey, row->ItemAmount);
}

void UIQuestRewardSlot::OnItemInit(const CRefRushReward* row) {
    if (row) OnItemInit(row->RankStart, row->RankEnd, row->ItemType & 0xFF, row->ItemKey, row->ItemAmount);
}

void UIQuestRewardSlot::OnItemInit(int rankStart, int rankEnd, uint8_t itemType, int itemKey, int itemAmount) {
    m_Choice->SetActive(false);
    if (rankStart == rankEnd) {
        m_RankInfo->SetText(std::to_string(rankStart));
        m_RankEffect->SetActive(true);
        m_RankBack->SetSpriteName(EventTexts::RankSprite(rankStart));
    } else {
        m_RankInfo->SetText(fmt::format("{0}\n-\n{1}", rankStart, rankEnd));
        m_RankBack->SetSpriteName(EventTexts::RankSprite(0));
        m_RankEffect->SetActive(false);
    }
    m_ItemInfoList.clear();
    if (static_cast<EItemType>(itemType) == EItemType::PACKAGE) {
        if (const RowList<CRefPackage>* found = CReferenceManager::Instance().FindRefPackage(itemKey)) {
            // A copy, so that the shared list keeps its order.
            RowList<CRefPackage> rows = *found;
            SortRows(rows, &CRefPackage::OrderID);
            for (const CRefPackage* row : rows) {
                m_ItemInfoList.push_back({static_cast<EItemType>(row->ItemType), row->ItemKey, row->ItemAmount});
            }
        }
    } else {
        m_ItemInfoList.push_back({static_cast<EItemType>(itemType), itemKey, itemAmount});
    }
    for (size_t i = 0; i < itemSlotList.size(); ++i) {
        if (i < m_ItemInfoList.size()) {
            // A row is reused, so a cell that an earlier band hid comes back for this one's item.
            const ItemInfo& item = m_ItemInfoList[i];
            itemSlotList[i]->SetActive(true);
            itemSlotList[i]->InitItem(item.ItemType, item.ItemKey, item.ItemAmount);
        } else {
            itemSlotList[i]->Hide();
        }
    }
    m_Grid->Reposition();
}

void UIQuestRewardSlot::Choice() { m_Choice->SetActive(true); }

bool UIQuestRewardSlot::IsChosen() const { return m_Choice->ActiveSelf(); }
