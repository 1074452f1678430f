#pragma once

#include "core/popups/UIPopupPanel.h"

/// The small sign that shows above everything while the session is trying to come back. The panel stays open.
class PanelFloatingNetwork final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override {
        UIPopupPanel::Bind(bind);
        bind(FIELD(goFloatingNetwork));
    }

    void SetVisibleNetwork(bool isVisible) {
        if (ActiveSelf()) goFloatingNetwork->SetActive(isVisible);
    }
    bool TakesFront() const override { return false; }

private:
    void OnIn(bool) override { goFloatingNetwork->SetActive(false); }

    Ref<SceneObject> goFloatingNetwork;
};
