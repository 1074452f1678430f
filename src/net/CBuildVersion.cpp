#include "net/CBuildVersion.h"

#include <fmt/format.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "net/NetError.h"

std::optional<CBuildVersion> CBuildVersion::FromString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    CBuildVersion version;
    if (!version.Create(text)) throw NetError(fmt::format("Invalid BuildVersion : {}", text));
    return version;
}

bool CBuildVersion::Create(std::string_view text) {
    const auto parts = Split(text, ".");
    if (parts.size() < 3) return false;
    const auto pre = ParseNumber<uint8_t>(Trim(parts[0]));
    const auto major = ParseNumber<uint8_t>(Trim(parts[1]));
    const auto minor = ParseNumber<int16_t>(Trim(parts[2]));
    if (!pre || !major || !minor) return false;

    const auto build = parts.size() > 3 ? ParseNumber<int32_t>(Trim(parts[3])) : 1;
    *this = {*pre, *major, *minor, build.value_or(1)};
    return build.has_value();
}

std::string CBuildVersion::ToString() const {
    return fmt::format("{}.{:0>2}.{:0>2}", PreVersion, MajorVersion, MinorVersion);
}

std::string CBuildVersion::ToDetailString() const { return fmt::format("{}.{:0>6}", ToString(), BuildNum); }

int32_t CBuildVersion::ToInt32() const {
    return static_cast<int32_t>((int64_t{PreVersion} << 24 | MajorVersion << 16) + MinorVersion);
}

int64_t CBuildVersion::ToInt64() const {
    return static_cast<int64_t>((static_cast<uint64_t>(ToInt32()) << 32) + BuildNum);
}
