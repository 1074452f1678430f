#pragma once

#include "core/popups/UIPopupPanel.h"
#include "tackle/screens/rods/UIAddonRedrawProperty.h"
#include "views/PooledList.h"

/// The add-on redraw of the rod that the rod popup selected: a row for each add-on, where the player pays to draw its
/// value again, once or as a group, and sees the draw played.
class PanelPopupAddonRedraw final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    const PooledList<UIAddonRedrawProperty>& Rows() const { return m_EquipAddOnList; }

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override { OutNow(); }

private:
    void SetAddOnList(const CPlayerEquipInfo& rod);
    void OnEquipAddOnRedraw(int value, bool bIsTryOne);
    void OnClickFunction(SceneObject& go);

    PooledList<UIAddonRedrawProperty> m_EquipAddOnList;
    RoutineHandle m_rewind;

    Ref<SceneObject> m_CloseBtn;
    /// Says so when the rod has no add-ons yet.
    Ref<SceneObject> m_EmptyNote;
    Ref<ScrollView> m_AddOnScroll;
    Ref<Grid> m_AddOnGrid;
    Ref<UIAddonRedrawProperty> m_AddOnContents;
};
