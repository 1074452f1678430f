#pragma once

#include "core/popups/UIPopupPanel.h"

class Button;

/// Asks for a new version of the app. Its one button runs the opener's action and leaves the popup open.
class PanelPopupUpdate final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    void Init(Callback<> onEventClickUpdate) { m_onEventClickUpdate = std::move(onEventClickUpdate); }

private:
    void OnWake() override;
    void OnClickFunction() { m_onEventClickUpdate(); }

    Ref<Button> BtnUpdate;
    Callback<> m_onEventClickUpdate;
};
