/*
 * Finds a track's value at a moment: the first key's before it, the last key's after it, and an
 * eased blend of the two neighbours in between.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

Vec4 AnimationTrack::Sample(float time) const {
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float moment, const Keyframe& key) { return moment < key.time; });
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end() || channel == Channel::Active) return last.value;

    // Here `last.time <= time < next->time`, so the divisor is above zero even where two keys
    // share a moment.
    const float share = ApplyEase(next->ease, (time - last.time) / (next->time - last.time));
    // A quaternion and its negative are the same rotation; take the shorter way.
    const bool flip = channel == Channel::Rotation && glm::dot(last.value, next->value) < 0;
    return glm::mix(last.value, flip ? -next->value : next->value, share);
}
