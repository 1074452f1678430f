#pragma once

#include "core/popups/UIPopupPanel.h"

/// Asks a player who has just finished the tutorial for feedback: OK opens the feedback address, Close only closes.
/// The back key does nothing.
class PanelPopupTutorialFeedback final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

protected:
    void OnWake() override;

private:
    void OnClickOk(SceneObject&);

    Ref<SceneObject> BtnOk, BtnClose;
};
