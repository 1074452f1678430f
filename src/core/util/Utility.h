#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Random.h"
#include "base/World.h"
#include "base/text/Format.h"
#include "engine/animation/AnimationPlayer.h"

namespace Utility {

/// Formats in the device's culture. A text that does not fit its values gives the empty text.
template <class... Args>
std::string SafeStringFormat(std::string_view msg, const Args&... objs) {
    try {
        return Format(Culture::Device(), msg, objs...);
    } catch (const FormatError&) {
        return {};
    }
}

/// The number with its digits grouped as the current language does.
std::string GetNumberChange(int64_t num);

/// Whether the build's version sorts, as a text, between the two bounds; "-1" is no bound.
bool IsClientVersion(std::string_view BundleVersionMin, std::string_view BundleVersionMax);

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[Service<Random>().Range(0, count)], list[count - 1]);
    }
}

/// A switched-off copy of a built-in resource; unset when there is no such resource.
Ref<SceneObject> InstantiatePanel(std::string_view path, SceneObject& parent, Vec3 pos = Vec3(0));
/// A switched-on copy of `tfOrg` at scale 1.
Ref<SceneObject> InstantiateSceneObject(Ref<SceneObject> tfOrg, SceneObject& parent, Vec3 vtPos = Vec3(0));

/// Plays the clip and reports its end.
Routine SimpleAnimationPlay(Ref<AnimationPlayer> ani, std::string clipName, Callback<> onComplete);
/// The same on real time, so also while the game is paused. A positive `endTime` cuts the clip short.
Routine AnimationPlay(Ref<AnimationPlayer> ani, std::string clipName, Callback<> onComplete, float endTime = 0);

/// One byte for each character. Throws `std::overflow_error` on a character above 255.
Bytes ToByteArray(std::string_view text);
inline std::string ToString(ByteView bytes) { return std::string(AsText(bytes)); }

}  // namespace Utility
