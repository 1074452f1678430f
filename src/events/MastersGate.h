#pragma once

#include <functional>

#include "base/World.h"

/// Whether the tutorial has opened the masters yet. The tutorial is another feature's, so the game binds this.
struct MastersGate : Singleton<MastersGate> {
    /// Closed while unbound, as for a player who has not come that far.
    std::function<bool()> IsOpen;
};
