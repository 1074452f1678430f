#pragma once

#include <cstdint>
#include <string>

#include "assets/bundles/BundleEntryKind.h"

/// What a bundle asset is for.
enum class AssetEnum : int32_t {
    None = -1,
    Fish,
    FishIcon,
    Rod,
    RodIcon,
    Place,
    MapIcon,
    PackIcon,
    LicenseIcon,
    Banner,
    Offer,
    Max,
};

namespace AssetType {

constexpr BundleEntryKind GetType(AssetEnum type) {
    using enum AssetEnum;
    const bool isObject = type == Fish || type == Rod || type == Place || type <= None || type >= Max;
    return isObject ? BundleEntryKind::Object : BundleEntryKind::Texture;
}

}  // namespace AssetType

/// An asset to fetch ahead of its use.
struct AssetData {
    std::string Name;
    AssetEnum Type = AssetEnum::None;
};
