#pragma once

#include "core/PhaseBase.h"

/// A head-to-head match, from the search's end to its result.
class PhaseBattle final : public PhaseBase {
public:
    CommonDefine::Phase Id() const override { return CommonDefine::Phase::Battle; }

private:
    void OnInit() override;
    void OnEnter() override;
    void OnLeave() override;
};
