#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Bytes.h"

/// Identifies the content of a bundle. All zero stands for "unknown".
struct Hash128 {
    std::array<uint8_t, 16> bytes{};

    /// The first half of the SHA-256 of `content`.
    static Hash128 Of(ByteView content);
    /// From 32 hexadecimal digits; all zero for any other text.
    static Hash128 Parse(std::string_view text);

    bool IsValid() const { return *this != Hash128{}; }
    std::string ToString() const;

    bool operator==(const Hash128&) const = default;
};
