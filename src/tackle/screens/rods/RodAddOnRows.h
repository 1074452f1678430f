#pragma once

#include "core/SceneComponent.h"
#include "tackle/screens/rods/UIEquipAddOnProperty.h"
#include "views/PooledList.h"

class Label;

/// The add-on rows of one rod with their count against the kinds there are: one row an add-on, and in most screens a
/// locked row for the add-on still to come.
class RodAddOnRows : public SceneComponent {
public:
    enum class Ending {
        /// A locked row follows while the rod lacks some kind.
        LockedRow,
        /// No locked row; the row of the last add-on wears the lock, as the level-up result shows what it brought.
        LockOnLast,
    };

    void Bind(Binder& bind) override;

    void Fill(const CPlayerEquipInfo& rod, Ending ending);
    const PooledList<UIEquipAddOnProperty>& Rows() const { return m_EquipAddOnList; }

protected:
    void OnWake() override;

private:
    Routine SettleAndShowNew(int row);

    Ref<ScrollView> m_AddOnScroll;
    Ref<Grid> m_AddOnTable;
    Ref<UIEquipAddOnProperty> m_AddOnContents;
    Ref<Label> m_AddOnCount;
    PooledList<UIEquipAddOnProperty> m_EquipAddOnList;
    RoutineHandle m_rewind;
};
