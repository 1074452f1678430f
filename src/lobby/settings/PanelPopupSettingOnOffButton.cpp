/*
 * Draws a switch of two halves and passes presses on to its owner. A press changes nothing here:
 * the look follows only when the owner calls SetOnOFF.
 */
#include "lobby/settings/PanelPopupSettingOnOffButton.h"

void PanelPopupSettingOnOffButton::Bind(Binder& bind) {
    bind.Field("onButton", buttonOn.objectButton);
    bind.Field("onEnable", buttonOn.objectEnable);
    bind.Field("onDisable", buttonOn.objectDisabel);
    bind.Field("offButton", buttonOff.objectButton);
    bind.Field("offEnable", buttonOff.objectEnable);
    bind.Field("offDisable", buttonOff.objectDisabel);
}

void PanelPopupSettingOnOffButton::Button::SetActive(bool isActive) const {
    // Exactly one of the two looks shows, so a half is never blank or doubled.
    objectEnable->SetActive(isActive);
    objectDisabel->SetActive(!isActive);
}

void PanelPopupSettingOnOffButton::OnWake() {
    buttonOn.objectButton->OnClick(this, &PanelPopupSettingOnOffButton::OnClickHalf);
    buttonOff.objectButton->OnClick(this, &PanelPopupSettingOnOffButton::OnClickHalf);
}

void PanelPopupSettingOnOffButton::SetOnOFF(bool isOn) {
    // The halves get opposite values, which keeps exactly one of them active.
    buttonOn.SetActive(isOn);
    buttonOff.SetActive(!isOn);
}

void PanelPopupSettingOnOffButton::OnClickHalf() { m_onClick(Object()); }
