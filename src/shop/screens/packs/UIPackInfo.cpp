#include "shop/screens/packs/UIPackInfo.h"

#include <algorithm>
#include <map>

#include "core/util/Utility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "refdata/DataManager.h"
#include "shop/screens/packs/UIPackInfoProperty.h"

namespace {

/// Rods from this level up are what a pack promises; lower ones only fill it.
constexpr int kGuaranteedRodLevel = 2;
constexpr std::string_view kRowName = "{0:03}_ScrollContents";

/// "3", or "1~3" for a range.
std::string Range(int64_t low, int64_t high, bool grouped) {
    const auto text = [grouped](int64_t value) {
        return grouped ? Utility::GetNumberChange(value) : std::to_string(value);
    };
    return low == high ? text(low) : fmt::format("{}~{}", text(low), text(high));
}

void ShowGrade(Ref<SceneObject> row, Ref<Label> count, int low, int high) {
    row->SetActive(low >= 1);
    if (low >= 1) count->SetText(Range(low, high, false));
}

}  // namespace

void UIPackInfo::Bind(Binder& bind) {
    bind(FIELD(m_ScrollView), FIELD(m_FishGroup), FIELD(m_FishTotalCount), FIELD(m_FishGuaranteed),
         FIELD(m_FishLegenderyContents), FIELD(m_FishLegenderyCount), FIELD(m_FishEpicContents), FIELD(m_FishEpicCount),
         FIELD(m_FishRareContents), FIELD(m_FishRereCount), FIELD(m_FishUncommonContents), FIELD(m_FishUncommonCount),
         FIELD(m_EquipGroup), FIELD(m_EquipTable), FIELD(m_EquipGuaranteed), FIELD(m_EquipContents),
         FIELD(m_EquipTotalCount), FIELD(m_BoosterGroup), FIELD(m_BossterGrid), FIELD(m_BossterContents),
         FIELD(m_MoneyGroup), FIELD(m_CoinContents), FIELD(m_CoinCount), FIELD(m_GoldBarContents),
         FIELD(m_GoldBarCount));
}

void UIPackInfo::OnWake() {
    m_EquipList.SetTemplate(m_EquipContents, m_EquipTable);
    m_BoosterList.SetTemplate(m_BossterContents, m_BossterGrid);
    m_EquipContents->SetActive(false);
    m_BossterContents->SetActive(false);
}

void UIPackInfo::OnPackInfo(const CRefPack* pCPackInfo, bool bOnReset) {
    if (!pCPackInfo) return;
    SetFish(*pCPackInfo);
    SetEquip(*pCPackInfo);
    SetBooster(*pCPackInfo);
    SetMoney(*pCPackInfo);
    if (bOnReset) OnResetSlot();
}

void UIPackInfo::OnResetSlot() {
    if (ActiveInHierarchy()) StartRoutine(ResetScroll());
}

Routine UIPackInfo::ResetScroll() {
    // The list lays itself out on the next frame; the view goes back to its top after that.
    co_await NextFrame{};
    m_ScrollView->ResetPosition();
}

void UIPackInfo::SetFish(const CRefPack& pack) {
    m_FishGroup->SetActive(pack.FishTotalAmount >= 1);
    if (pack.FishTotalAmount < 1) return;
    m_FishTotalCount->SetText(std::to_string(pack.FishTotalAmount));
    ShowGrade(m_FishLegenderyContents, m_FishLegenderyCount, pack.MinLegendaryAmount, pack.MaxLegendaryAmount);
    ShowGrade(m_FishEpicContents, m_FishEpicCount, pack.MinEpicAmount, pack.MaxEpicAmount);
    ShowGrade(m_FishRareContents, m_FishRereCount, pack.MinRareAmount, pack.MaxRareAmount);
    ShowGrade(m_FishUncommonContents, m_FishUncommonCount, pack.MinUncommonAmount, pack.MaxUncommonAmount);
    m_FishGuaranteed->SetActive(
        std::max({pack.MinLegendaryAmount, pack.MinEpicAmount, pack.MinRareAmount, pack.MinUncommonAmount}) >= 1);
}

void UIPackInfo::SetEquip(const CRefPack& pack) {
    m_EquipGroup->SetActive(pack.EquipGroupID >= 1);
    if (pack.EquipGroupID < 1) return;
    const auto* rows = CReferenceManager::Instance().FindRefPackEquipGroup(pack.EquipGroupID);
    if (!rows || rows->empty()) return;
    // The total and each level count the rods, as the pack's other views do: the sum of the rows' amounts.
    int total = 0;
    std::map<int, int, std::greater<>> levels;
    for (const CRefPackEquipGroup* row : *rows) {
        total += row->Amount;
        const CRefFixedEquip* fixed =
            row->FixedEquipID >= 1 ? CReferenceManager::Instance().FindRefFixedEquip(row->FixedEquipID) : nullptr;
        if (fixed && fixed->EquipLevel >= kGuaranteedRodLevel) levels[fixed->EquipLevel] += row->Amount;
    }
    const std::vector<std::pair<int, int>> shown(levels.begin(), levels.end());
    m_EquipList.Fill(shown.size(), kRowName, 1, [&](UIPackInfoProperty& row, size_t i) {
        row.OnInitEquipItem(shown[i].first, shown[i].second, i + 1 == shown.size());
    });
    m_EquipGuaranteed->SetActive(!shown.empty());
    m_EquipTotalCount->SetText(std::to_string(total));
}

void UIPackInfo::SetBooster(const CRefPack& pack) {
    m_BoosterGroup->SetActive(pack.BooserGroupID >= 1);
    if (pack.BooserGroupID < 1) return;
    const auto* rows = CReferenceManager::Instance().FindRefPackBoosterGroup(pack.BooserGroupID);
    const size_t count = rows ? rows->size() : 0;
    m_BoosterList.Fill(count, kRowName, 0, [&](UIPackInfoProperty& row, size_t i) {
        row.OnInitBoosterItem((*rows)[i]->BoosterID, (*rows)[i]->Amount, i + 1 == count);
    });
}

void UIPackInfo::SetMoney(const CRefPack& pack) {
    const bool hasCoins = pack.CoinGroupID >= 1;
    const bool hasGold = pack.GoldbarGroupID >= 1;
    m_MoneyGroup->SetActive(hasCoins || hasGold);
    m_CoinContents->SetActive(hasCoins);
    m_GoldBarContents->SetActive(hasGold);
    const CReferenceManager& tables = CReferenceManager::Instance();
    if (const auto* coins = hasCoins ? tables.FindRefPackCoinGroup(pack.CoinGroupID) : nullptr;
        coins && !coins->empty()) {
        const auto [low, high] = std::minmax_element(coins->begin(), coins->end(),
                                                     [](auto* a, auto* b) { return a->CoinAmount < b->CoinAmount; });
        m_CoinCount->SetText(Range((*low)->CoinAmount, (*high)->CoinAmount, true));
    }
    if (const auto* gold = hasGold ? tables.FindRefPackGoldbarGroup(pack.GoldbarGroupID) : nullptr;
        gold && !gold->empty()) {
        const auto [low, high] = std::minmax_element(
            gold->begin(), gold->end(), [](auto* a, auto* b) { return a->GoldbarAmount < b->GoldbarAmount; });
        m_GoldBarCount->SetText(Range((*low)->GoldbarAmount, (*high)->GoldbarAmount, true));
    }
}
