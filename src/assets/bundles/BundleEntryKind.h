#pragma once

#include <cstdint>

/// What a file of a bundle is. The numbers are part of the format.
enum class BundleEntryKind : uint8_t {
    /// Not an asset: a model, a sound or a picture that an asset names by its path.
    Support = 0,
    Texture = 1,
    Object = 2,
    Scene = 3,
};
