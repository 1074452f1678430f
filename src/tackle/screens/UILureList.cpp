/*
 * Keeps the scrolling list of lure cells in step with the popup, where the cell at the centre is
 * the selected lure. Taps and drags only move the list; `OnCenter` then moves the selected look
 * and tells the popup which fish to show. `m_IsDrag` separates the two phases: while it is set,
 * centring is ignored and `OnFrame` plays a tick for the cells that pass the middle. `Attach` has
 * to run before `Fill` or any input, because the popup is used without a check.
 */
#include "tackle/screens/UILureList.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/localisation/Localization.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/ScrollView.h"
#include "refdata/tables/FishRows.h"
#include "tackle/screens/PanelPopupLure.h"
#include "views/lures/LureLook.h"

namespace {

// The cell's number is padded to three digits, so 7 gives `007_ScrollContents`.
constexpr const char* kFishCellName = "{0:03}_ScrollContents";

}  // namespace

void UILureList::Bind(Binder& bind) {
    bind(FIELD(m_FishScroll), FIELD(m_FishGrid), FIELD(m_FishContents), FIELD(m_Center), FIELD(m_ListTop),
         FIELD(m_ListBottom), FIELD(m_ListCenterTarget), FIELD(m_FishSelectClip));
}

void UILureList::OnWake() {
    m_FishScroll->onDragStarted.Add(this, &UILureList::OnDragStart);
    m_FishScroll->onDragFinished.Add(this, &UILureList::OnDragStop);
    m_Center->onCenter.Add(this, &UILureList::OnCenter);
    m_FishList.SetTemplate(m_FishContents, m_FishGrid);
}

void UILureList::Attach(PanelPopupLure& popup) { m_Popup = popup; }

bool UILureList::IsReady() const { return m_FishScroll && m_FishList.IsReady(); }

int UILureList::FindFish(int fishID) const {
    // A cell without a fish reports -1, so it does not match a real fish ID.
    return m_FishList.FindIndex([fishID](const UILureFishProperty& cell) { return cell.FishID() == fishID; });
}

void UILureList::SortFish(RowList<CRefFish>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const CRefFish* a, const CRefFish* b) {
        // Map lures go after all the others, then higher grades come first, then names in the
        // player's language. Sort before `Fill`, since the index it returns refers to the order of
        // the rows it was given.
        if (LureLook::IsMapLure(*a) != LureLook::IsMapLure(*b)) return LureLook::IsMapLure(*b);
        if (a->Grade != b->Grade) return a->Grade > b->Grade;
        return Localize(a->Name) < Localize(b->Name);
    });
}

// Returns the index of the cell to centre and gives the popup its fish. If the target is not among
// the rows, the map lure visited last takes its place; without one the result is -1 and the
// popup's fish is left alone.
int UILureList::Fill(const RowList<CRefFish>& rows, int target) {
    int centre = -1;
    bool found = false;
    const CRefFish* fallback = nullptr;
    m_FishList.Fill(rows.size(), kFishCellName, 1, [&](UILureFishProperty& cell, size_t i) {
        const CRefFish* row = rows[i];
        cell.SetFishInfo(row, {this, &UILureList::OnClickBtnFunction});
        if (row->FishID == target) {
            m_Popup->SetFishState(row);
            centre = static_cast<int>(i);
            found = true;
        } else if (!found && LureLook::IsMapLure(*row)) {
            fallback = row;
            centre = static_cast<int>(i);
        }
    });
    if (!found && fallback) m_Popup->SetFishState(fallback);
    return centre;
}

void UILureList::RefreshCells() {
    for (const Ref<UILureFishProperty>& cell : m_FishList.Cells()) {
        // Fills the cell with the fish it already has, which reads the player's records again and
        // also ends the fade from `FadeOthers`.
        if (cell && cell->ActiveInHierarchy()) cell->SetFishInfo(cell->Info(), {this, &UILureList::OnClickBtnFunction});
    }
}

Routine UILureList::SetTargetPosition() {
    constexpr float kWaitSeconds = 0.1f;
    co_await Seconds{kWaitSeconds};
    if (!m_ListCenterTarget || !m_ListTop || !m_ListBottom) co_return;
    const Vec3 top = m_ListTop->LocalPosition(), bottom = m_ListBottom->LocalPosition();
    // Halfway between the two ends: with the top at y 100 and the bottom at y -300, the marker
    // goes to -300 + 400 * 0.5 = -100.
    m_ListCenterTarget->SetLocalPosition({bottom.x, bottom.y + (top.y - bottom.y) * 0.5f, bottom.z});
}

Routine UILureList::CenterOnIndex(int index) {
    co_await EndOfFrame{};
    const Ref<UILureFishProperty> cell = m_FishList.At(index);
    if (m_Center && cell) m_Center->CenterOn(cell->Object());
}

void UILureList::OnCenter(SceneObject& centerobj) {
    if (m_IsDrag) return;
    const int index = m_FishList.IndexOf(centerobj);
    // Objects that are not cells give a negative index, and a repeated report of the same cell
    // must not play the sound or notify the popup again.
    if (index < 0 || index == m_CenterIndex) return;
    m_CenterIndex = index;
    m_CenterFish->SetSelect(false);
    m_CenterFish = m_FishList.At(index);
    m_CenterFish->SetSelect(true);
    m_Popup->SetFishState(m_CenterFish->Info());
    PlaySelectSound();
    if (m_CenterFish->Info()) m_Popup->CallbackSelectLure(m_CenterFish->FishID());
}

void UILureList::OnClickBtnFunction(SceneObject& tr, const CRefFish* Fish) {
    // A tap on the centred cell, or on something inside it, changes nothing.
    if (m_CenterFish && (&tr == &m_CenterFish->Object() || tr.IsInside(m_CenterFish->Object()))) return;
    m_Center->CenterOn(tr);
    // The popup hears of the choice at once, while the selected look and the shown fish wait for
    // `OnCenter`.
    if (Fish) m_Popup->CallbackSelectLure(Fish->FishID);
}

void UILureList::OnDragStart() {
    m_CenterFish->SetSelect(false);
    m_IsDrag = true;
    m_Popup->CallbackDragStart();
}

void UILureList::OnDragStop() {
    m_IsDrag = false;
    m_Popup->CallbackDragEnd();
}

void UILureList::OnFrame() {
    if (m_IsDrag) TickDrag();
}

void UILureList::TickDrag() {
    // Each cell that crosses the middle of the list ticks once.
    const Ref<UILureFishProperty> cell = CellAtMiddle();
    // A gap between cells keeps the last cell remembered, so drifting into the gap and back stays
    // silent.
    if (!cell || m_TargetTr.Get() == &cell->Object()) return;
    m_TargetTr = &cell->Object();
    PlaySelectSound();
}

Ref<UILureFishProperty> UILureList::CellAtMiddle() const {
    const Ref<Widget> marker = m_ListCenterTarget->GetComponent<Widget>();
    // The marker that `SetTargetPosition` places defines the middle; if it has no widget, the
    // centre of the scroll area is used.
    const Vec2 middle = marker ? marker->ScreenRect().Center() : m_FishScroll->ScreenRect().Center();
    for (const Ref<UILureFishProperty>& cell : m_FishList.Cells()) {
        const Ref<Widget> area = cell ? cell->GetComponent<Widget>() : nullptr;
        if (area && cell->ActiveInHierarchy() && area->ScreenRect().Contains(middle)) return cell;
    }
    return nullptr;
}

void UILureList::PlaySelectSound() { AudioManager::Instance().PlayAudioClip(m_FishSelectClip); }

void UILureList::FadeOthers() {
    for (const Ref<UILureFishProperty>& cell : m_FishList.Cells()) {
        // The centred cell is left out because it is the lure that levels up.
        if (cell && cell->ActiveInHierarchy() && cell != m_CenterFish) cell->OnLevelUpAni();
    }
}
