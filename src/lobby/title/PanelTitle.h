#pragma once

#include "core/popups/UIPopupPanel.h"
#include "lobby/title/TitleState.h"

class Label;

/// The title screen. It mirrors the step of the title sequence and says when the connection is complete.
class PanelTitle final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// Called at every step; `Connected` ends the screen's routines and marks it started.
    void PlayState(TitleState state);
    TitleState State() const { return m_state; }
    bool IsStart() const { return m_isStart; }
    void SetStart(bool isStart) { m_isStart = isStart; }

private:
    void OnIn(bool isFirstCall) override;
    Routine AnimateStatus();

    Ref<Label> m_status;
    TitleState m_state = TitleState::None;
    bool m_isStart = false;
};
