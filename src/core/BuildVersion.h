#pragma once

#include <string_view>

/// The version texts of the store builds: major, minor, patch and a six-digit build number. This client is the
/// Android build; the others are kept so that the three move together.
namespace Version {

struct CAOS {
    static constexpr std::string_view Version = "1.01.01.000008";
};
struct CIOS {
    static constexpr std::string_view Version = "1.01.01.000008";
};
struct CSteam {
    static constexpr std::string_view Version = "1.00.00.000001";
};

}  // namespace Version
