/*
 * Turns a pack's reference data into a scrolling list with groups for fish, rods, boosters and
 * money. Ordinary and tutorial packs enter through different methods, which bring the fish into
 * one common form and then share the same setters. A group whose ID or total is below 1 is hidden;
 * otherwise its rows are looked up in the reference tables. Rod and booster rows are made from
 * templates, which must be set before a list is filled, and a scroll reset can follow once the
 * rows are in place.
 */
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
// The number is padded to three digits, as in "001_ScrollContents".
constexpr std::string_view kRowName = "{0:03}_ScrollContents";

/// "3", or "1~3" for a range.
std::string Range(int64_t low, int64_t high, bool grouped) {
    // Grouped numbers take the game's own number format, used here for money; grade counts stay
    // plain digits.
    const auto text = [grouped](int64_t value) {
        return grouped ? Utility::GetNumberChange(value) : std::to_string(value);
    };
    return low == high ? text(low) : fmt::format("{}~{}", text(low), text(high));
}

// The minimum decides whether the line is shown: 0 to 2 is hidden, since none is certain. A
// maximum below the minimum is raised to it, so 2 and 0 read "2" and not a reversed range.
void ShowGrade(Ref<SceneObject> row, Ref<Label> count, int low, int high) {
    row->SetActive(low >= 1);
    if (low >= 1) count->SetText(Range(low, std::max(low, high), false));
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

void UIPackInfo::OnWake() { SetTemplates(); }

void UIPackInfo::SetTemplates() {
    // OnWake and both info methods come through here, in whichever order; the templates are set by
    // the first of them.
    if (m_EquipList.IsReady()) return;
    m_EquipList.SetTemplate(m_EquipContents, m_EquipTable);
    m_BoosterList.SetTemplate(m_BossterContents, m_BossterGrid);
    // The templates are hidden because they are patterns for the rows and carry no data of their
    // own.
    m_EquipContents->SetActive(false);
    m_BossterContents->SetActive(false);
}

void UIPackInfo::OnPackInfo(const CRefPack* pCPackInfo, bool bOnReset, FishLines lines) {
    if (!pCPackInfo) return;
    // A popup may fill the list before it has ever been shown.
    SetTemplates();
    const CRefPack& pack = *pCPackInfo;
    // The grades go in from uncommon to legendary, the order in which SetFish lists its lines; the
    // two must match, as they are joined by index.
    SetFish({pack.FishTotalAmount,
             {{{pack.MinUncommonAmount, pack.MaxUncommonAmount},
               {pack.MinRareAmount, pack.MaxRareAmount},
               {pack.MinEpicAmount, pack.MaxEpicAmount},
               {pack.MinLegendaryAmount, pack.MaxLegendaryAmount}}}},
            lines);
    SetEquip(pack.EquipGroupID);
    SetBooster(pack.BooserGroupID);
    SetMoney(pack.CoinGroupID, pack.GoldbarGroupID);
    if (bOnReset) OnResetSlot();
}

void UIPackInfo::OnTutorialPackInfo(const CRefTutorialPack* pack, bool bOnReset) {
    if (!pack) return;
    SetTemplates();
    // Each card of the guaranteed group counts for its fish's grade, as the pack gives it.
    FishGrades fish;
    if (const auto* rows = CReferenceManager::Instance().FindRefGuaranteedFishGroup(pack->GuaranteedFishGroupID)) {
        for (const CRefGuaranteedFishGroup* row : *rows) {
            // The total takes in every row, even one whose fish is unknown or below uncommon and
            // so gets no grade line.
            fish.total += row->Amount;
            const CRefFish* info = DataManager::Instance().GetFishInfo(row->FishID);
            // Uncommon becomes index 0 and the next grade index 1; an unknown fish gives -1 and is
            // skipped below.
            const int grade = info ? info->Grade - static_cast<int>(EGrade::UNCOMMON) : -1;
            if (grade < 0 || grade >= static_cast<int>(fish.grades.size())) continue;
            // Low and high grow together because the amounts are fixed: rows of 2 and 3 rare cards
            // give 5 and 5.
            fish.grades[grade].first += row->Amount;
            fish.grades[grade].second += row->Amount;
        }
    }
    SetFish(fish, FishLines::Least);
    SetEquip(pack->EquipGroupID);
    SetBooster(pack->BoosterGroupID);
    SetMoney(pack->CoinGroupID, pack->GoldbarGroupID);
    if (bOnReset) OnResetSlot();
}

void UIPackInfo::OnResetSlot() {
    // While the list is hidden no reset is started, and the scroll position stays as it was.
    if (ActiveInHierarchy()) StartRoutine(ResetScroll());
}

Routine UIPackInfo::ResetScroll() {
    // The list lays itself out on the next frame; the view goes back to its top after that.
    co_await NextFrame{};
    m_ScrollView->ResetPosition();
}

void UIPackInfo::SetFish(const FishGrades& fish, FishLines lines) {
    m_FishGroup->SetActive(fish.total >= 1);
    if (fish.total < 1) return;
    m_FishTotalCount->SetText(std::to_string(fish.total));
    const std::pair<Ref<SceneObject>, Ref<Label>> rows[] = {{m_FishUncommonContents, m_FishUncommonCount},
                                                            {m_FishRareContents, m_FishRereCount},
                                                            {m_FishEpicContents, m_FishEpicCount},
                                                            {m_FishLegenderyContents, m_FishLegenderyCount}};
    // One grade with a minimum of at least 1 is enough to show the guaranteed part.
    bool guaranteed = false;
    for (size_t grade = 0; grade < fish.grades.size(); ++grade) {
        const auto [low, high] = fish.grades[grade];
        // With the least-only form the low value is passed twice, so the line reads as a single
        // number.
        ShowGrade(rows[grade].first, rows[grade].second, low, lines == FishLines::Range ? high : low);
        guaranteed = guaranteed || low >= 1;
    }
    m_FishGuaranteed->SetActive(guaranteed);
}

void UIPackInfo::SetEquip(int groupID) {
    m_EquipGroup->SetActive(groupID >= 1);
    if (groupID < 1) return;
    const auto* rows = CReferenceManager::Instance().FindRefPackEquipGroup(groupID);
    if (!rows || rows->empty()) return;
    // The total and each level count the rods, as the pack's other views do: the sum of the rows' amounts.
    int total = 0;
    // Sorted in descending order, so the highest rod level stands at the top of the list.
    std::map<int, int, std::greater<>> levels;
    for (const CRefPackEquipGroup* row : *rows) {
        total += row->Amount;
        const CRefFixedEquip* fixed =
            row->FixedEquipID >= 1 ? CReferenceManager::Instance().FindRefFixedEquip(row->FixedEquipID) : nullptr;
        // A row without a fixed rod, or with one below the promised level, counts in the total
        // alone. Amounts of 3 at level 1, 2 at level 2 and 1 at level 4 give a total of 6 and two
        // lines: level 4 with 1, level 2 with 2.
        if (fixed && fixed->EquipLevel >= kGuaranteedRodLevel) levels[fixed->EquipLevel] += row->Amount;
    }
    // Copied to a vector because the rows are filled by index, which a map does not offer.
    const std::vector<std::pair<int, int>> shown(levels.begin(), levels.end());
    m_EquipList.Fill(shown.size(), kRowName, 1, [&](UIPackInfoProperty& row, size_t i) {
        // The last argument is true for the final row of the list.
        row.OnInitEquipItem(shown[i].first, shown[i].second, i + 1 == shown.size());
    });
    m_EquipGuaranteed->SetActive(!shown.empty());
    m_EquipTotalCount->SetText(std::to_string(total));
}

void UIPackInfo::SetBooster(int groupID) {
    m_BoosterGroup->SetActive(groupID >= 1);
    if (groupID < 1) return;
    const auto* rows = CReferenceManager::Instance().FindRefPackBoosterGroup(groupID);
    // A group that is not in the table counts as zero rows, since the function below reads the
    // rows without a null test.
    const size_t count = rows ? rows->size() : 0;
    m_BoosterList.Fill(count, kRowName, 0, [&](UIPackInfoProperty& row, size_t i) {
        row.OnInitBoosterItem((*rows)[i]->BoosterID, (*rows)[i]->Amount, i + 1 == count);
    });
}

void UIPackInfo::SetMoney(int coinGroupID, int goldGroupID) {
    const bool hasCoins = coinGroupID >= 1;
    const bool hasGold = goldGroupID >= 1;
    // The money group stands as long as either currency has a group, while each line inside it
    // depends on its own.
    m_MoneyGroup->SetActive(hasCoins || hasGold);
    m_CoinContents->SetActive(hasCoins);
    m_GoldBarContents->SetActive(hasGold);
    const CReferenceManager& tables = CReferenceManager::Instance();
    if (const auto* coins = hasCoins ? tables.FindRefPackCoinGroup(coinGroupID) : nullptr; coins && !coins->empty()) {
        // The rows are taken as alternatives, not summed: amounts of 500, 100 and 300 show the
        // range from 100 to 500, and a single row shows one number.
        const auto [low, high] = std::minmax_element(coins->begin(), coins->end(),
                                                     [](auto* a, auto* b) { return a->CoinAmount < b->CoinAmount; });
        m_CoinCount->SetText(Range((*low)->CoinAmount, (*high)->CoinAmount, true));
    }
    if (const auto* gold = hasGold ? tables.FindRefPackGoldbarGroup(goldGroupID) : nullptr; gold && !gold->empty()) {
        const auto [low, high] = std::minmax_element(
            gold->begin(), gold->end(), [](auto* a, auto* b) { return a->GoldbarAmount < b->GoldbarAmount; });
        // The iterators point at row pointers, hence the double step to reach the amount.
        m_GoldBarCount->SetText(Range((*low)->GoldbarAmount, (*high)->GoldbarAmount, true));
    }
}
