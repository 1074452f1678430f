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
    /// Nothing in this build skips the tutorial or picks a test group from the title.
    bool IsTutorialSkip() const { return m_isTutorialSkip; }
    int ABTESTGroup() const { return m_ABTESTGroup; }

private:
    void OnIn(bool isFirstCall) override;
    void OnUpdate() override;
    Routine AnimateStatus();

    /// The sign that the game is busy, and its text.
    Ref<SceneObject> goStatus;
    Ref<Label> m_status;
    TitleState m_state = TitleState::None;
    bool m_isStart = false;
    bool m_isTutorialSkip = false;
    int m_ABTESTGroup = -1;
};
