#pragma once

#include "core/PhaseBase.h"

/// The lobby: its main panel with the top and bottom bars, and the tutorial for a player who has not finished it.
class PhaseMainMenu final : public PhaseBase {
public:
    static constexpr float kTutorialDelay = 0.1f;

    CommonDefine::Phase Id() const override { return CommonDefine::Phase::MainMenu; }
    void Bind(Binder& bind) override;

private:
    void OnEnter() override;
    void OnLeave() override;
    void InvokeInitStep();
};
