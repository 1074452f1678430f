#pragma once

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/Bytes.h"

static_assert(std::endian::native == std::endian::little, "numbers go to the wire as they lie in memory");

/// Reads little-endian values and never goes past the end.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : m_next(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    size_t GetRemainSize() const { return static_cast<size_t>(m_end - m_next); }

    /// With too few bytes left it gives `missing` and consumes nothing.
    template <class Value>
    Value Read(Value missing = {}) {
        if (GetRemainSize() < sizeof(Value)) return missing;
        Value value;
        std::memcpy(&value, m_next, sizeof value);
        m_next += sizeof value;
        return value;
    }

    /// The next `count` bytes, or all that are left.
    ByteView Take(size_t count) {
        const ByteView taken(m_next, std::min(count, GetRemainSize()));
        m_next += taken.size();
        return taken;
    }

private:
    const uint8_t* m_next;
    const uint8_t* m_end;
};

/// Writes little-endian values into a growing buffer.
class ByteWriter {
public:
    template <class Value>
    void Write(Value value) {
        std::memcpy(Extend(sizeof value), &value, sizeof value);
    }
    void Append(ByteView bytes) { std::copy(bytes.begin(), bytes.end(), Extend(bytes.size())); }

    Bytes Finish() && {
        m_buffer.resize(Size());
        return std::move(m_buffer);
    }

private:
    size_t Size() const { return static_cast<size_t>(m_next - m_buffer.data()); }

    uint8_t* Extend(size_t count) {
        if (static_cast<size_t>(m_end - m_next) < count) [[unlikely]]
            Grow(count);
        uint8_t* start = m_next;
        m_next += count;
        return start;
    }
    void Grow(size_t count);

    Bytes m_buffer;
    uint8_t* m_next = nullptr;
    uint8_t* m_end = nullptr;
};
