#pragma once

#include <optional>
#include <string>

/// The parts of an address that a connection needs.
struct Uri {
    /// In lower case.
    std::string scheme;
    /// An IPv6 address keeps its brackets.
    std::string host;
    int port = 0;
    /// The path and the query.
    std::string target;

    static std::optional<Uri> Parse(const std::string& text);

    bool IsSecure() const { return scheme == "wss" || scheme == "https"; }
};
