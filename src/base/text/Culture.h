#pragma once

#include <string>
#include <string_view>

/// How a language or country writes numbers. The default is the invariant culture.
struct Culture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    /// The culture of a tag such as "ko" or "de-DE".
    static Culture Named(std::string_view tag);
    /// The culture that the device is set to.
    static const Culture& Device();
};
