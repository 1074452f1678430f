#pragma once

#include "core/popups/UIPopupPanel.h"

class Button;

/// Says that a feature is not open yet.
class PanelPopupComingSoon final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

private:
    void OnWake() override;
    void ClickFuntion() { Out(); }

    Ref<Button> btnOk;
};
