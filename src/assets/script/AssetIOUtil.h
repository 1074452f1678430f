#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/scene/SceneObject.h"

/// Rebuilds the components that a bundle object carries as a JSON document. See docs/bundles.md.
namespace AssetIOUtil {

inline constexpr std::string_view SEPERATOR_SCRIPTDATA = "#";

struct MalformedScriptData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Adds and fills the components that the `AssetBundleEtcData` on `root` describes, and removes that holder. False when
/// there is nothing to rebuild. A malformed document throws `MalformedScriptData` and leaves the work half done.
bool CheckScriptData(SceneObject& root);

/// "0/2/1" is the second child of the third child of the first root. Unset when the position leads nowhere.
Ref<SceneObject> GetTargetObjectByPath(const Refs<SceneObject>& roots, std::string_view path);

/// From texts like "(0.5, 1, -2)".
Vec2 GetVector2(std::string_view text);
Vec3 GetVector3(std::string_view text);
Vec4 GetVector4(std::string_view text);

}  // namespace AssetIOUtil
