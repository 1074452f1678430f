#pragma once

#include <stdexcept>

/// A content file is there but wrong. The message names the file and, where it has lines, the line.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
