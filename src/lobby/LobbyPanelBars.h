#pragma once

#include "core/LobbyBars.h"

/// The lobby's bars as its two panels show them: the top bar for the balances, both bars for the cast animation.
class LobbyPanelBars final : public LobbyBars {
public:
    void ShowBalancesFor(CommonDefine::eMainTabState page) override;
    void ShowBalancesOfCurrentPage() override;
    void PlayCastAnimation(bool isStart) override;
    void ShowTopBar(bool visible) override;
};
