#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Math.h"

class SceneObject;

struct Keyframe {
    float time = 0;
    Vec4 value{0};
    /// How the value arrives from the key before.
    Ease ease = Ease::Linear;
};

/// One value of one object over time.
struct AnimationTrack {
    enum class Channel {
        Position,
        /// A displacement from wherever the object otherwise stands, which suits objects placed by a layout.
        Offset,
        /// A quaternion as x, y, z, w.
        Rotation,
        EulerAngles,
        Scale,
        /// On from a key of 1 until a key of 0.
        Active,
        /// `property` of the object's `Animatable` components.
        Property,
    };

    /// As `SceneObject::Find` takes it, from the player's object.
    std::string path;
    Channel channel = Channel::Position;
    std::string property;
    /// In order of time; at least one.
    std::vector<Keyframe> keys;

    Vec4 Sample(float time) const;
};

/// Calls a bound method on the player's object when its time passes.
struct AnimationEvent {
    float time = 0;
    std::string method;
    std::string argument;
};

class AnimationClip final : public Asset {
public:
    static constexpr std::string_view kKind = "clip";

    /// In seconds.
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    /// In order of time.
    std::vector<AnimationEvent> events;
};
