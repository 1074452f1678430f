#pragma once

#include "base/World.h"

/// The lobby's booster bar as the beginner-quest popup reaches it, without knowing the lobby. The game binds it in
/// `app/`; until then, as in a test that opens the popup alone, `BoosterBar()` answers with one that does nothing.
class TutorialBoosterBar {
public:
    virtual ~TutorialBoosterBar() = default;

    /// Points out the booster that the picked beginner quest asks for, when the lobby has a booster bar.
    virtual void OpenTutorialBoosterInfo() = 0;
};

/// The bar that takes the request and does nothing.
class NoTutorialBoosterBar final : public TutorialBoosterBar {
public:
    void OpenTutorialBoosterInfo() override {}
};

/// The booster bar of the current world.
inline TutorialBoosterBar& BoosterBar() {
    World& world = World::Current();
    if (TutorialBoosterBar* bar = world.Find<TutorialBoosterBar>()) return *bar;
    return world.Emplace<TutorialBoosterBar, NoTutorialBoosterBar>();
}
