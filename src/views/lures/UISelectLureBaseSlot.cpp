#include "views/lures/UISelectLureBaseSlot.h"

#include "engine/scene/Binder.h"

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
}
