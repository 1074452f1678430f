#include "quests/screens/QuestRewardRows.h"

#include <fmt/format.h>

#include "core/localisation/Localization.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "messages/EventMessages.h"
#include "messages/QuestMessages.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"

namespace {

constexpr size_t kRankingCells = 5;
constexpr size_t kMilestoneCells = 6;

}  // namespace

namespace QuestRewards {

std::string MedalOf(int rank) {
    switch (rank) {
        case 1: return "Img_Ranking_Gold";
        case 2: return "Img_Ranking_Silver";
        case 3: return "Img_Ranking_Bronze";
        default: return "Img_Ranking_Except";
    }
}

void ShowPackage(const Refs<UIRewardItem>& cells, int packageID, size_t most) {
    for (const auto& cell : cells) cell->SetActive(false);
    const RowList<CRefPackage>* rows = DataManager::Instance().GetPackage(packageID);
    if (!rows) return;
    const size_t count = std::min({most, rows->size(), cells.size()});
    for (size_t i = 0; i < count; ++i) {
        const CRefPackage* row = (*rows)[i];
        cells[i]->SetItemImage(static_cast<EItemType>(row->ItemType), row->ItemKey, row->ItemAmount,
                               static_cast<int>(i));
    }
}

}  // namespace QuestRewards

void UIQuestRewardSlot::Bind(Binder& bind) {
    bind(FIELD(m_RankInfo), FIELD(m_RankEffect), FIELD(m_RankBack), FIELD(itemSlotList), FIELD(m_Grid),
         FIELD(m_Choice));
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
        m_RankBack->SetSpriteName(QuestRewards::MedalOf(rankStart));
    } else {
        m_RankInfo->SetText(fmt::format("{0}\n-\n{1}", rankStart, rankEnd));
        m_RankBack->SetSpriteName("Img_Ranking_Except");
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
            const ItemInfo& item = m_ItemInfoList[i];
            itemSlotList[i]->SetItemImage(item.ItemType, item.ItemKey, item.ItemAmount, static_cast<int>(i));
        } else {
            itemSlotList[i]->SetActive(false);
        }
    }
    m_Grid->Reposition();
}

void UIQuestRewardSlot::Choice() { m_Choice->SetActive(true); }

void UIRankingRewardSlot::Bind(Binder& bind) {
    bind(FIELD(RewardItems), FIELD(lbRewardRank));
    bind.Field("Grid", Grid_);
}

void UIRankingRewardSlot::HideAll() {
    for (const auto& item : RewardItems) item->SetActive(false);
}

void UIRankingRewardSlot::SetInfo(const CRefQuestRankingReward* row) {
    HideAll();
    if (!row) return;
    SetItemImage(row->ItemType, row->ItemKey, row->ItemAmount, 0, kRankingCells);
    SetRewardRank(row->RankStart, row->RankEnd);
    Grid_->Reposition();
}

void UIRankingRewardSlot::SetInfo(const CEventRankingRewardInfo* info) {
    HideAll();
    if (!info) return;
    if (info->ItemInfo) {
        SetItemImage(static_cast<uint8_t>(info->ItemInfo->Type), info->ItemInfo->Key, info->ItemInfo->Amount, 0,
                     kRankingCells);
    }
    SetRewardRank(info->Rank, info->Rank);
    Grid_->Reposition();
}

void UIRankingRewardSlot::SetInfo(const CRefMastersReward* row) {
    HideAll();
    if (!row) return;
    SetItemImage(row->ItemType & 0xFF, row->ItemKey, row->ItemAmount, 0, kRankingCells);
    SetRewardRank(row->RankStart, row->RankEnd);
    Grid_->Reposition();
}

void UIRankingRewardSlot::SetInfo(const CRefRushReward* row) {
    HideAll();
    if (!row) return;
    SetItemImage(row->ItemType & 0xFF, row->ItemKey, row->ItemAmount, 0, kRankingCells);
    SetRewardRank(row->RankStart, row->RankEnd);
    Grid_->Reposition();
}

void UIRankingRewardSlot::SetInfo(const CQuestMileStoneInfo* milestone) {
    HideAll();
    if (!milestone) return;
    SetItemImage(static_cast<uint8_t>(EItemType::PACKAGE), milestone->PackageID, 0, 0, kMilestoneCells);
    Grid_->Reposition();
}

void UIRankingRewardSlot::SetItemImage(uint8_t ItemType, int ItemKey, int ItemCnt, int Index, int MaxCount) {
    if (RewardItems.empty()) return;
    if (static_cast<EItemType>(ItemType) == EItemType::PACKAGE) {
        const RowList<CRefPackage>* rows = DataManager::Instance().GetPackage(ItemKey);
        if (!rows) return;
        const size_t count = std::min({static_cast<size_t>(std::max(MaxCount, 0)), rows->size(), RewardItems.size()});
        for (size_t i = 0; i < count; ++i) {
            const CRefPackage* row = (*rows)[i];
            RewardItems[i]->SetItemImage(static_cast<EItemType>(row->ItemType), row->ItemKey, row->ItemAmount,
                                         static_cast<int>(i));
        }
        return;
    }
    if (Index >= 0 && static_cast<size_t>(Index) < RewardItems.size())
        RewardItems[Index]->SetItemImage(static_cast<EItemType>(ItemType), ItemKey, ItemCnt, Index);
}

void UIRankingRewardSlot::SetRewardRank(int RankStart, int RankEnd) {
    lbRewardRank->SetText(RankStart == RankEnd ? std::to_string(RankStart)
                                               : fmt::format("{0}~{1}", RankStart, RankEnd));
}

void UIQuestSeasonRewardSlot::Bind(Binder& bind) { bind(FIELD(m_PointLabel), FIELD(RewardItems), FIELD(m_RewardGrid)); }

void UIQuestSeasonRewardSlot::OnInitItem(int point, int ItemID) {
    m_PointLabel->SetText(fmt::format("{0} {1}", point, Localize("QuestMilestoneReward_Popup_Points")));
    SetItemImage(ItemID);
}

void UIQuestSeasonRewardSlot::SetItemImage(int ItemKey) {
    QuestRewards::ShowPackage(RewardItems, ItemKey, kMilestoneCells);
    m_RewardGrid->Reposition();
}
