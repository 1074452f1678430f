#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Bytes.h"

/// The room that encoding writes into, in pieces that never move: the first lies within the writer, and each after it
/// is as large as all before it together. The encoder asks for room before it writes, and keeps where it is itself,
/// so that writing a field is only a store.
class WireWriter {
public:
    WireWriter() = default;
    WireWriter(const WireWriter&) = delete;
    WireWriter& operator=(const WireWriter&) = delete;

    /// Where the first byte goes.
    uint8_t* Begin() { return m_first.data(); }

    /// Where `bytes` may be written on from `out`: `out` itself while they fit in its piece, else the start of a new
    /// piece, which leaves the current one ending at `out`.
    uint8_t* Room(uint8_t* out, size_t bytes) {
        if (static_cast<size_t>(m_limit - out) >= bytes) [[likely]]
            return out;
        return NewPiece(out, bytes);
    }

    /// Everything written, up to `end` in the last piece, as one array.
    Bytes Finish(const uint8_t* end) const;

private:
    static constexpr size_t kFirstPiece = 4096;

    struct Piece {
        std::unique_ptr<uint8_t[]> room;
        size_t used;
    };

    uint8_t* NewPiece(uint8_t* end, size_t bytes);
    /// The first byte of the piece being written.
    const uint8_t* Current() const { return m_pieces.empty() ? m_first.data() : m_pieces.back().room.get(); }

    std::array<uint8_t, kFirstPiece> m_first;
    size_t m_firstUsed = 0;
    uint8_t* m_limit = m_first.data() + m_first.size();
    /// The pieces after the first; the last one's `used` is set only once another follows it.
    std::vector<Piece> m_pieces;
    /// What the pieces before the current one hold.
    size_t m_before = 0;
};
