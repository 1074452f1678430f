/*
 * Makes a 16-byte hash from content and turns it into 32 lower-case hexadecimal digits, which
 * Parse reads back to the same hash.
 */
#include "assets/bundles/Hash128.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <openssl/sha.h>

Hash128 Hash128::Of(ByteView content) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(content.data(), content.size(), digest.data());
    Hash128 hash;
    std::copy_n(digest.begin(), hash.bytes.size(), hash.bytes.begin());
    return hash;
}

Hash128 Hash128::Parse(std::string_view text) {
    Hash128 hash;
    if (text.size() != 2 * hash.bytes.size()) return {};
    const char* digits = text.data();
    for (uint8_t& byte : hash.bytes) {
        // Both characters must be digits: "1f" gives 31, while "1g" stops early and voids the
        // whole hash, not just this byte.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return {};
        digits += 2;
    }
    return hash;
}

// Each byte is padded to two digits, so 10 becomes "0a" and the length stays fixed.
std::string Hash128::ToString() const { return fmt::format("{:02x}", fmt::join(bytes, "")); }
