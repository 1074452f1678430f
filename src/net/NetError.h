#pragma once

#include <stdexcept>

/// Any failure of the network library. Its text never holds a key.
struct NetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
