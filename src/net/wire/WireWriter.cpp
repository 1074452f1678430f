/*
 * Closes one piece of room and opens the next, then copies the pieces, in the order they were
 * written, into one array sized beforehand.
 */
#include "net/wire/WireWriter.h"

#include <algorithm>

uint8_t* WireWriter::NewPiece(uint8_t* end, size_t bytes) {
    const size_t used = static_cast<size_t>(end - Current());
    if (m_pieces.empty()) {
        m_firstUsed = used;
    } else {
        m_pieces.back().used = used;
    }
    m_before += used;
    // If the first piece ends at 4000 bytes, a request for 100 gets 4096; once that is full,
    // `m_before` is 8096, and so is the next piece.
    const size_t size = std::max({bytes, m_before, kFirstPiece});
    Piece& piece = m_pieces.emplace_back(Piece{std::make_unique_for_overwrite<uint8_t[]>(size), 0});
    m_limit = piece.room.get() + size;
    return piece.room.get();
}

Bytes WireWriter::Finish(const uint8_t* end) const {
    const uint8_t* current = Current();
    if (m_pieces.empty()) return Bytes(current, end);
    Bytes bytes;
    bytes.reserve(m_before + static_cast<size_t>(end - current));
    bytes.insert(bytes.end(), m_first.data(), m_first.data() + m_firstUsed);
    for (size_t index = 0; index + 1 < m_pieces.size(); ++index) {
        const Piece& piece = m_pieces[index];
        bytes.insert(bytes.end(), piece.room.get(), piece.room.get() + piece.used);
    }
    bytes.insert(bytes.end(), current, end);
    return bytes;
}
