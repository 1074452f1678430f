/*
 * Plays the spins for a batch of drawn add-ons one after another and then shows them as a list to
 * choose from. SetInfo stores the results and fills the list, and has to come before
 * StartMultiRoullette, which starts the first spin. Each finished spin schedules the next one or
 * the end after a pause. InvokeFinishRoullette reveals the list and calls back, whether the last
 * spin or SkipRoullette led to it.
 */
#include "tackle/screens/licence/UIMultiChangePropertyList.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "refdata/DataManager.h"
#include "tackle/screens/licence/PanelPopupLicenseProperty.h"
#include "tackle/screens/licence/UILicenseAddOnSlot.h"
#include "tackle/screens/licence/UIOneChangePropertyList.h"

namespace {

constexpr const char* kSlotName = "{0:03}";
// Both names must match the methods given to METHOD, or CancelInvoke would miss the pending call.
constexpr const char* kInvokeStart = "InvokeStartOneRoullette";
constexpr const char* kInvokeFinish = "InvokeFinishRoullette";

int GradeOf(const CPlayerLicenseAddOnInfo& addOn) {
    const CRefFish* fish = DataManager::Instance().GetFishInfo(addOn.TargetID);
    return fish ? fish->Grade : 0;
}

}  // namespace

void UIMultiChangePropertyList::Bind(Binder& bind) {
    bind(FIELD(goPin), FIELD(goListGroup), FIELD(m_UIOneChangePropertyList), FIELD(m_UIGrid), FIELD(m_UIScrollView),
         FIELD(goOrgLurepropertySlot), METHOD(InvokeStartOneRoullette), METHOD(InvokeFinishRoullette));
}

void UIMultiChangePropertyList::Init() {
    m_MaxRoulletteCount = 0;
    m_CurRoulletteCount = 0;
    goListGroup->SetActive(false);
    goPin->SetActive(false);
}

// Higher grades come first, an unknown fish counting as 0. Equal grades are decided by the first
// effect that differs: having it beats lacking it, then the larger value wins, so sizes 5 and 5
// with probabilities 2 and 3 put the second add-on first.
bool UIMultiChangePropertyList::IsBefore(const CLicenseAddOnInfo& a, const CLicenseAddOnInfo& b) {
    if (!a.AddOnInfo || !b.AddOnInfo) return a.AddOnInfo && !b.AddOnInfo;
    const int gradeA = GradeOf(*a.AddOnInfo), gradeB = GradeOf(*b.AddOnInfo);
    if (gradeA != gradeB) return gradeA > gradeB;
    using enum ELicenseAddOnEffect;
    for (const ELicenseAddOnEffect effect : {ADD_FISH_SIZEUP, ADD_FISH_PROB, ADD_DAMAGE}) {
        const int32_t* valueA = a.AddOnInfo->DictEffect.Find(effect);
        const int32_t* valueB = b.AddOnInfo->DictEffect.Find(effect);
        if (!valueA != !valueB) return valueA != nullptr;
        if (valueA && *valueA != *valueB) return *valueA > *valueB;
    }
    // std::sort needs a strict order, so equal entries must answer false.
    return false;
}

void UIMultiChangePropertyList::SetInfo(PanelPopupLicenseProperty* popup, const LicenseManager::DrawnAddOns& results) {
    m_PopupLicenseProperty = popup;
    m_MaxRoulletteCount = static_cast<int>(results.size());
    m_ListPlayerLicenseAddOnInfo.clear();
    m_ListResultMultiSlot.clear();
    for (const auto& [number, addOn] : results) {
        // One list keeps the order of the draws for the spins; the other is sorted below for
        // display.
        m_ListPlayerLicenseAddOnInfo.push_back(addOn);
        m_ListResultMultiSlot.push_back({addOn, number});
    }
    std::sort(m_ListResultMultiSlot.begin(), m_ListResultMultiSlot.end(), &IsBefore);
    // The list may be filled before its object has ever been shown, so it takes its template here.
    m_slots.SetTemplate(goOrgLurepropertySlot, m_UIGrid);
    m_slots.Fill(m_ListResultMultiSlot.size(), kSlotName, 0, [&](UILicenseAddOnSlot& slot, size_t i) {
        const CLicenseAddOnInfo& result = m_ListResultMultiSlot[i];
        // The slot carries the draw's own number, not its place after sorting, so a tap still
        // names the right result.
        slot.InitSlot(this, result.SequenceNum, false);
        slot.SetSlot(result.AddOnInfo);
        if (result.AddOnInfo) slot.SetFishGradeBack(result.AddOnInfo->TargetID);
    });
    m_UIScrollView->ResetPosition();
}

void UIMultiChangePropertyList::StartMultiRoullette(Callback<> onFinish) {
    m_CallbackFinishRoullette = std::move(onFinish);
    if (m_ListPlayerLicenseAddOnInfo.empty()) return m_CallbackFinishRoullette();
    m_CurRoulletteCount = 0;
    SpinResult(0);
}

void UIMultiChangePropertyList::SpinResult(int index) {
    m_UIOneChangePropertyList->SetResultpropertySlot(m_ListPlayerLicenseAddOnInfo[index]);
    m_UIOneChangePropertyList->StartRoullette({this, &UIMultiChangePropertyList::OnFinishOneRoullette});
}

void UIMultiChangePropertyList::OnFinishOneRoullette() {
    // With three results the count goes 1, 2, 3: the first two lead to spins 1 and 2 of the list,
    // counted from 0, the third to the end.
    ++m_CurRoulletteCount;
    if (m_CurRoulletteCount < m_MaxRoulletteCount) {
        m_UIOneChangePropertyList->ReadyRestartRoulletteList();
        CancelInvoke(kInvokeStart);
        Invoke(METHOD(InvokeStartOneRoullette), kSpinPause);
        return;
    }
    CancelInvoke(kInvokeFinish);
    Invoke(METHOD(InvokeFinishRoullette), kSpinPause);
}

void UIMultiChangePropertyList::InvokeStartOneRoullette() {
    // The list may have been refilled during the pause, so the index is checked again.
    if (m_CurRoulletteCount < static_cast<int>(m_ListPlayerLicenseAddOnInfo.size())) SpinResult(m_CurRoulletteCount);
}

void UIMultiChangePropertyList::InvokeFinishRoullette() {
    goListGroup->SetActive(true);
    m_UIGrid->Reposition();
    m_UIScrollView->ResetPosition();
    goPin->SetActive(true);
    m_UIOneChangePropertyList->ShowStrip(false);
    m_CallbackFinishRoullette();
}

void UIMultiChangePropertyList::SkipRoullette() {
    // Both pending calls are dropped, as a late one would start another spin or finish and call
    // back a second time.
    CancelInvoke(kInvokeFinish);
    CancelInvoke(kInvokeStart);
    m_UIOneChangePropertyList->FinishTween();
    m_UIOneChangePropertyList->ResetPinAni();
    InvokeFinishRoullette();
}

void UIMultiChangePropertyList::OnSelectedpropertySlot(UILicenseAddOnSlot& slot, uint8_t slotNum) {
    if (!m_PopupLicenseProperty) return;
    m_OldUISelectedpropertySlot->OnSelectSlot(false);
    slot.OnSelectSlot(true);
    m_OldUISelectedpropertySlot = Ref<UILicenseAddOnSlot>(&slot);
    m_PopupLicenseProperty->OnSelectedMultiSlot(slot.LicenseAddOnInfo(), slotNum);
}
