/*
 * Lists the add-ons of the rod held in EquipManager's EquippopupSelect and plays the outcome of a
 * redraw on the row it belongs to. The selection must be set before the popup opens. The redraw
 * event carries the value but not the add-on, which is looked up through EquipManager's
 * ReDrawAddOnID.
 */
#include "tackle/screens/rods/PanelPopupAddonRedraw.h"

#include "protocol/news/TackleNews.h"
#include "tackle/EquipManager.h"

namespace {
constexpr const char* kRowName = "{0:03}_Contents";
}  // namespace

void PanelPopupAddonRedraw::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_CloseBtn), FIELD(m_EmptyNote), FIELD(m_AddOnScroll), FIELD(m_AddOnGrid), FIELD(m_AddOnContents));
}

void PanelPopupAddonRedraw::OnWake() {
    m_CloseBtn->OnClick(this, &PanelPopupAddonRedraw::OnClickFunction);
    m_EquipAddOnList.SetTemplate(m_AddOnContents, m_AddOnGrid);
}

void PanelPopupAddonRedraw::OnIn(bool) {
    const EquipManager::Rod rod = EquipManager::Instance().EquippopupSelect;
    // Without a selected rod the popup closes before it has subscribed or filled anything.
    if (!rod) return OutNow();
    TackleNews::Instance().EquipAddOnRedrawDelegateEvent.Add(this, &PanelPopupAddonRedraw::OnEquipAddOnRedraw);
    SetAddOnList(*rod);
}

void PanelPopupAddonRedraw::OnOut() {
    TackleNews::Instance().EquipAddOnRedrawDelegateEvent.Remove(this, &PanelPopupAddonRedraw::OnEquipAddOnRedraw);
}

void PanelPopupAddonRedraw::SetAddOnList(const CPlayerEquipInfo& rod) {
    m_EmptyNote->SetActive(rod.AddOnInfos.empty());
    if (!m_AddOnScroll) return;
    m_EquipAddOnList.Fill(rod.AddOnInfos.size(), kRowName, 0,
                          [&](UIAddonRedrawProperty& row, size_t i) { row.SetAddOn(rod.AddOnInfos[i].get(), rod); });
    // The routine that settles the grid and rewinds the scroll is started only while the popup is
    // active in the scene.
    if (ActiveInHierarchy()) {
        m_rewind = StartRoutine(PooledList<UIAddonRedrawProperty>::SettleAndRewind(m_AddOnGrid, m_AddOnScroll));
    }
}

void PanelPopupAddonRedraw::OnEquipAddOnRedraw(int value, bool bIsTryOne) {
    const uint8_t drawn = EquipManager::Instance().ReDrawAddOnID;
    // Pooled rows that are hidden may still carry the id of an earlier add-on, so they are passed
    // over. If no shown row matches, the result is not played.
    const int index = m_EquipAddOnList.FindIndex(
        [drawn](const UIAddonRedrawProperty& row) { return row.ActiveSelf() && row.AddOnID() == drawn; });
    if (index >= 0) m_EquipAddOnList.At(index)->OnResultAnimation(value, bIsTryOne);
}

void PanelPopupAddonRedraw::OnClickFunction(SceneObject&) { OutNow(); }
