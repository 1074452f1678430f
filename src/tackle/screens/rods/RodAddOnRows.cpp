/*
 * Draws one rod's add-ons as pooled rows under a "have/kinds" count, with the ending that the
 * caller picks. Fill sets the texts and rows at once, then starts a routine that lets the layout
 * settle and scrolls either to the top or to the newest add-on.
 */
#include "tackle/screens/rods/RodAddOnRows.h"

#include <fmt/format.h>

#include "engine/ui/widgets/Label.h"
#include "refdata/tables/CReferenceManager.h"

namespace {
constexpr const char* kRowName = "{0:03}_Contents";
}  // namespace

void RodAddOnRows::Bind(Binder& bind) {
    bind(FIELD(m_AddOnScroll), FIELD(m_AddOnTable), FIELD(m_AddOnContents), FIELD(m_AddOnCount));
}

void RodAddOnRows::OnWake() { m_EquipAddOnList.SetTemplate(m_AddOnContents, m_AddOnTable); }

void RodAddOnRows::Fill(const CPlayerEquipInfo& rod, Ending ending) {
    const size_t count = rod.AddOnInfos.size();
    const size_t kinds = CReferenceManager::Instance().GetRefAddOns().size();
    m_AddOnCount->SetText(fmt::format("{}/{}", count, kinds));
    // With 3 add-ons of 8 kinds the list gets 4 rows, and the fourth passes null to SetAddOn,
    // which draws the locked row. With 8 of 8 no row is added.
    const bool locked = ending == Ending::LockedRow && count < kinds;
    m_EquipAddOnList.Fill(count + (locked ? 1 : 0), kRowName, 0, [&](UIEquipAddOnProperty& row, size_t i) {
        row.SetAddOn(i < count ? rod.AddOnInfos[i].get() : nullptr, rod);
        // This must follow SetAddOn, which hides the lock on a row that has an add-on.
        if (ending == Ending::LockOnLast) row.ShowLock(i + 1 == count);
    });
    // Only the scrolling needs a scroll view and an active object; the rows above are filled
    // either way.
    if (!m_AddOnScroll || !ActiveInHierarchy()) return;
    if (ending == Ending::LockOnLast && count > 0) {
        m_rewind = StartRoutine(SettleAndShowNew(static_cast<int>(count) - 1));
    } else {
        m_rewind = StartRoutine(PooledList<UIEquipAddOnProperty>::SettleAndRewind(m_AddOnTable, m_AddOnScroll));
    }
}

// The new add-on comes last, where a long list would hide it, so the list glides down to it once it has settled.
Routine RodAddOnRows::SettleAndShowNew(int row) {
    co_await PooledList<UIEquipAddOnProperty>::SettleAndRewind(m_AddOnTable, m_AddOnScroll);
    // The row is looked up after the wait, not before it, and the check covers an index that no
    // longer has a row.
    if (const Ref<UIEquipAddOnProperty> shown = m_EquipAddOnList.At(row))
        m_AddOnScroll->CenterOn(shown->Object(), false);
}
