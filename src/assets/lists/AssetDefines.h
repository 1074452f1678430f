#pragma once

#include <string_view>

namespace AssetDefines {

enum class eOSType { Invalid = -1, Android, iOS, WebGL, Standalone, Max };

/// The system whose bundles this build uses, wherever it runs.
constexpr eOSType GetOSType() { return eOSType::Android; }

/// Names the folder of the built-in bundles and the text resource that holds the built-in versions.
constexpr std::string_view GetOSName(eOSType type = GetOSType()) {
    constexpr std::string_view kNames[] = {"Invalid", "Android", "iOS", "WebGL", "Standalone", "Max"};
    return kNames[static_cast<int>(type) + 1];
}

/// Between a bundle and an asset in a request name.
inline constexpr std::string_view SEPERATOR_ONEPIECE = "^";
/// Between a base bundle and its variant.
inline constexpr std::string_view SEPERATOR_BASEASSET = "@";
/// Between the asset names on a line of the bundle list.
inline constexpr std::string_view SEPERATOR_LOOKUPTABLE = ":";

}  // namespace AssetDefines
