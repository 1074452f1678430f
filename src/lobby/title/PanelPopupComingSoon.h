#pragma once

#include "core/popups/UIPopupPanel.h"

class Button;

/// Says that a feature is not open yet.
class PanelPopupComingSoon final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

private:
    void OnWake() override;
    /// The back key closes it as its only button does, so that it is never in the way.
    void OnBackButton() override { Out(); }
    void ClickFuntion() { Out(); }

    Ref<Button> btnOk;
};
