#include "views/lures/UISelectLureBaseSlot.h"

#include "engine/device/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

namespace {

/// Pixels kept between a tooltip and the screen's sides.
constexpr float kScreenMargin = 8;

/// Moves a tooltip across so that it stays on the screen; the badges of the outer slots would push it off.
void KeepOnScreen(SceneObject& popup) {
    const Ref<Widget> widget = popup.GetComponent<Widget>();
    if (!widget) return;
    const UIRect rect = widget->ScreenRect();
    const float width = static_cast<float>(Screen::Instance().Width());
    float shift = 0;
    if (rect.min.x < kScreenMargin) shift = kScreenMargin - rect.min.x;
    if (rect.max.x + shift > width - kScreenMargin) shift = width - kScreenMargin - rect.max.x;
    if (shift == 0) return;
    const Vec3 from = UIRoot::ScreenToWorld(rect.Center());
    const Vec3 to = UIRoot::ScreenToWorld(rect.Center() + glm::vec2(shift, 0));
    popup.SetPosition(popup.Position() + Vec3(to.x - from.x, 0, 0));
}

}  // namespace

void UISelectLureBaseSlot::Bind(Binder& bind) { bind(FIELD(goInfo), FIELD(BtnSlot), METHOD(InvokeOnInfo)); }

void UISelectLureBaseSlot::OnWake() { BtnSlot->OnPress(this, &UISelectLureBaseSlot::OnPress); }

void UISelectLureBaseSlot::SetInfo(int nSlotIndex, int FishID, eSelectEquipType type) {
    m_nSlotIndex = nSlotIndex;
    m_FishID = FishID;
    m_eSelectEquipType = type;
    InitSlot();
}

void UISelectLureBaseSlot::OnPress(SceneObject&, bool down) {
    CancelInvoke(strInvokeOnInfo);
    if (down) return Invoke(METHOD(InvokeOnInfo), kHoldSeconds);
    goInfo->SetActive(false);
}

void UISelectLureBaseSlot::InvokeOnInfo() {
    SetPopupEquipInfo();
    goInfo->SetActive(true);
}

void UISelectLureBaseSlot::SetPopupInfoPosition(SceneObject& popup) {
    if (!goInfo) return;
    popup.SetParent(*goInfo);
    popup.SetLocalPosition(Vec3(0));
    popup.SetActive(true);
    StartRoutine(KeepTooltipOnScreen(popup));
}

Routine UISelectLureBaseSlot::KeepTooltipOnScreen(Ref<SceneObject> popup) {
    // Once the layout has placed it under this badge.
    co_await NextFrame{};
    if (popup) KeepOnScreen(*popup);
}
