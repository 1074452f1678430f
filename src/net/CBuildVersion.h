#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The client's version as the servers know it.
struct CBuildVersion {
    uint8_t PreVersion = 0;
    uint8_t MajorVersion = 0;
    int16_t MinorVersion = 0;
    int32_t BuildNum = 0;

    /// Nothing for an empty text; throws `NetError` on one that `Create` rejects.
    static std::optional<CBuildVersion> FromString(std::string_view text);
    static constexpr CBuildVersion MinValue() { return {1, 1, 1, 1}; }
    static constexpr CBuildVersion MaxValue() { return {99, 99, 99, 999999}; }

    /// Reads three or four numbers joined by points. When only the fourth is bad, the first three are kept.
    bool Create(std::string_view text);

    /// "1.02.03"
    std::string ToString() const;
    /// "1.02.03.000001"
    std::string ToDetailString() const;
    int32_t ToInt32() const;
    int64_t ToInt64() const;
};
