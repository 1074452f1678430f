/*
 * Converts rotations between Euler degrees and quaternions, builds a rotation from a viewing
 * direction, and reads hex colours. `FromEuler` turns about z first, then x, then y, and `ToEuler`
 * takes the matrix apart in that same order, so the two must change together.
 */
#include "engine/scene/Math.h"

#include <array>
#include <charconv>

namespace {

float WrapDegrees(float degrees) {
    // Rounding noise just below 0 would otherwise read as 360.
    constexpr float kNoise = 1e-4f;
    // So -90 becomes 270, while -0.00005 becomes 0.
    return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    constexpr float kStraightUp = 0.999999f;
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    Vec3 angles(std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f)), 0, 0);
    if (std::abs(m[2][1]) < kStraightUp) {
        angles.y = std::atan2(m[2][0], m[2][2]);
        angles.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis and cannot be told apart;
        // z stays 0 and y takes the whole turn.
        angles.y = std::atan2(-m[0][2], m[0][0]);
    }
    angles = glm::degrees(angles);
    return {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    constexpr float kTiny = 1e-6f;
    if (glm::length(forward) < kTiny) return kNoRotation;
    forward = glm::normalize(forward);
    // Looking along `up` leaves the roll undefined, so another vector stands in: forward 0, 1, 0
    // gets up 1, 0, 0.
    if (glm::length(glm::cross(up, forward)) < kTiny) up = {forward.y, forward.z, forward.x};
    return glm::quatLookAtLH(forward, up);
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t digits = text.size() > 4 ? 2 : 1;
    std::array<uint8_t, 4> channels{0, 0, 0, 255};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        // Stopping early means a character that is no hex digit, as in "1g".
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) return std::nullopt;
        // Doubles the digit, since 0xf * 0x11 is 0xff: "#f80" gives 255, 136, 0 and keeps the
        // alpha of 255.
        if (digits == 1) channels[i] *= 0x11;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}
