#pragma once

#include "core/PhaseBase.h"

/// The first phase: sets up the screen, the popups and the sound, and goes on to the title one frame later.
class PhaseInitialize final : public PhaseBase {
public:
    CommonDefine::Phase Id() const override { return CommonDefine::Phase::Initialize; }

private:
    void OnInit() override;
    void OnEnter() override;
    Routine GoToTitle();
};
