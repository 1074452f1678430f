#pragma once

#include "base/World.h"
#include "core/CommonDefine.h"

/// What a screen may ask of the lobby's top and bottom bars, without knowing the panels. The lobby provides it, bound
/// in `app/`; until then, as in a test that opens a screen alone, `Bars()` answers with one that does nothing.
class LobbyBars {
public:
    virtual ~LobbyBars() = default;

    /// Shows the pair of balance labels that a page wants: the shop page has its own pair.
    virtual void ShowBalancesFor(CommonDefine::eMainTabState page) = 0;
    /// Shows the balance labels of the lobby page that is current.
    virtual void ShowBalancesOfCurrentPage() = 0;
    /// Plays the bars' cast animation, or poses it at its start.
    virtual void PlayCastAnimation(bool isStart) = 0;
    /// Shows or hides the top bar, for a screen that needs the whole height.
    virtual void ShowTopBar(bool visible) = 0;
};

/// The bars that take every request and do nothing.
class NoLobbyBars final : public LobbyBars {
public:
    void ShowBalancesFor(CommonDefine::eMainTabState) override {}
    void ShowBalancesOfCurrentPage() override {}
    void PlayCastAnimation(bool) override {}
    void ShowTopBar(bool) override {}
};

/// The lobby's bars of the current world.
inline LobbyBars& Bars() {
    World& world = World::Current();
    if (LobbyBars* bars = world.Find<LobbyBars>()) return *bars;
    return world.Emplace<LobbyBars, NoLobbyBars>();
}
