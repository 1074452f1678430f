#pragma once

#include "core/SceneComponent.h"

/// An on/off switch of the settings popup, made of two halves. A press on either half, whichever is active, reports
/// the switch to its owner, which flips the setting and shows the new state.
class PanelPopupSettingOnOffButton : public SceneComponent {
public:
    /// One half: what is pressed, and its looks while it is the active half and while it is not.
    struct Button {
        Ref<SceneObject> objectButton;
        Ref<SceneObject> objectEnable;
        Ref<SceneObject> objectDisabel;

        void SetActive(bool isActive) const;
    };

    void Bind(Binder& bind) override;

    void SetOnOFF(bool isOn);
    /// `onClick` gets the switch's own object.
    void SetButtonClick(Callback<SceneObject&> onClick) { m_onClick = std::move(onClick); }

protected:
    void OnWake() override;

private:
    void OnClickHalf();

    Button buttonOn;
    Button buttonOff;
    Callback<SceneObject&> m_onClick;
};
