#pragma once

#include "core/PhaseBase.h"

/// One fishing trip, on its full-screen panel.
class PhaseSingleGame final : public PhaseBase {
public:
    CommonDefine::Phase Id() const override { return CommonDefine::Phase::Single; }

private:
    void OnEnter() override;
    void OnLeave() override;
};
