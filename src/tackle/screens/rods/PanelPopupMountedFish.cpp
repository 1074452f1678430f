/*
 * Lists the fish that EquipManager reports for the selected rod, as pooled entries in a grid whose
 * scroll view is sized to the rows it needs. SetEquipList does the whole job on opening and again
 * on each language change, because translated names are part of the sort order.
 */
#include "tackle/screens/rods/PanelPopupMountedFish.h"

#include <algorithm>

#include "core/localisation/Localization.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "views/lures/LureLook.h"

namespace {
constexpr const char* kEntryName = "{0:03}Contents";
constexpr int kColumns = 3, kMostRowsShown = 3;
constexpr float kRowHeight = 180, kRowGap = 12;
}  // namespace

void PanelPopupMountedFish::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_CloseBtn), FIELD(m_FishScroll), FIELD(m_FishGrid), FIELD(m_ScrollContents));
}

void PanelPopupMountedFish::OnWake() {
    m_CloseBtn->OnClick(this, &PanelPopupMountedFish::OnClickFunction);
    m_FishList.SetTemplate(m_ScrollContents, m_FishGrid);
}

void PanelPopupMountedFish::OnIn(bool) {
    SetEquipList();
    Localization::Instance().Changed.Add(this, &PanelPopupMountedFish::SetEquipList);
}

void PanelPopupMountedFish::OnOut() {
    Localization::Instance().Changed.Remove(this, &PanelPopupMountedFish::SetEquipList);
}

bool PanelPopupMountedFish::FishOrder(const CRefFish& a, const CRefFish& b) {
    // Testing `a` first makes two map lures equal to each other, neither before the other, which
    // the sort needs for a consistent order.
    if (LureLook::IsMapLure(a)) return false;
    if (LureLook::IsMapLure(b) || b.Grade < a.Grade) return true;
    if (a.Grade < b.Grade) return false;
    return Localize(a.Name) < Localize(b.Name);
}

void PanelPopupMountedFish::SetEquipList() {
    if (!m_FishScroll) return;
    RowList<CRefFish> fish;
    for (const int id : EquipManager::Instance().GetEquipSeeFish()) {
        // An id without a reference row is skipped, so the entry count and the height follow the
        // rows found, not the ids.
        if (const CRefFish* row = DataManager::Instance().GetFishInfo(id)) fish.push_back(row);
    }
    std::stable_sort(fish.begin(), fish.end(), [](const CRefFish* a, const CRefFish* b) { return FishOrder(*a, *b); });
    m_FishList.Fill(fish.size(), kEntryName, 1,
                    [&](UIMountedFishProperty& entry, size_t i) { entry.SetFishinfo(*fish[i]); });
    // A short list leaves no empty half of a popup below it.
    const int rows = std::clamp((static_cast<int>(fish.size()) + kColumns - 1) / kColumns, 1, kMostRowsShown);
    // Seven fish make (7 + 2) / 3 = 3 rows and a height of 3 * 180 + 2 * 12 = 564. Ten fish need
    // four rows but keep that height, and an empty list still gets one row, 180.
    m_FishScroll->SetHeight(rows * kRowHeight + (rows - 1) * kRowGap);
    if (ActiveInHierarchy()) {
        m_rewind = StartRoutine(PooledList<UIMountedFishProperty>::SettleAndRewind(m_FishGrid, m_FishScroll));
    }
}
