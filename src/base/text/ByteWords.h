#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

// Looks at text eight bytes at a time, for the scans that pass over every byte of a large text: whether it is all
// ASCII, and where its next separator is.
namespace ByteWords {

constexpr size_t kSize = sizeof(uint64_t);
constexpr uint64_t kOnes = 0x0101'0101'0101'0101u;
constexpr uint64_t kHighBits = 0x8080'8080'8080'8080u;

inline uint64_t Load(const char* at) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

/// The high bit of each byte of `word` that is `byte`, and no other bit: no carry crosses from one byte to the next.
constexpr uint64_t Matches(uint64_t word, char byte) {
    const uint64_t differences = word ^ (kOnes * static_cast<uint8_t>(byte));
    return ~(((differences & ~kHighBits) + ~kHighBits) | differences | ~kHighBits);
}

/// Where the byte of the lowest bit of `matches` lies, counted from `at`.
inline const char* First(const char* at, uint64_t matches) { return at + std::countr_zero(matches) / 8; }

/// How many bytes `matches` marks, without an instruction to count bits, which not every processor has.
constexpr size_t Count(uint64_t matches) { return static_cast<size_t>(((matches >> 7) * kOnes) >> 56); }

inline bool IsAscii(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    uint64_t highs = 0;
    for (; end - at >= static_cast<std::ptrdiff_t>(4 * kSize); at += 4 * kSize) {
        highs |= Load(at) | Load(at + kSize) | Load(at + 2 * kSize) | Load(at + 3 * kSize);
    }
    for (; at < end; ++at) highs |= static_cast<uint8_t>(*at);
    return (highs & kHighBits) == 0;
}

}  // namespace ByteWords
