#pragma once

#include "base/World.h"

/// Whether the screen's layout leaves room for a notch. Nothing sets it on this build.
struct NotchTest {
    static bool& IsEnableNotch() { return World::Current().Get<NotchTest>().isEnableNotch; }

    bool isEnableNotch = false;
};
