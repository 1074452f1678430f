#pragma once

#include "base/Bytes.h"

/// A field that is an array of bytes. It travels like a list of them, except that a negative count is a failure.
struct ByteArray : Bytes {
    using Bytes::Bytes;
    ByteArray(Bytes bytes) : Bytes(std::move(bytes)) {}
};

/// A decimal number as it travels: a 96-bit magnitude, then the scale in bits 16 to 23 and the sign in bit 31.
struct Decimal {
    uint32_t low, middle, high, flags;

    bool operator==(const Decimal&) const = default;
};
