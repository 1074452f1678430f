/*
 * Makes room for a write that does not fit, then re-aims both pointers, because resizing may move
 * the buffer.
 */
#include "net/wire/ByteStream.h"

void ByteWriter::Grow(size_t count) {
    constexpr size_t kSmallestBuffer = 64;
    const size_t size = Size();
    m_buffer.resize(std::max({kSmallestBuffer, 2 * size, size + count}));
    m_next = m_buffer.data() + size;
    m_end = m_buffer.data() + m_buffer.size();
}
