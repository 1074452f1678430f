#pragma once

#include "base/Bytes.h"

/// The wrap form: the plain length, the stored length, and an LZ4 block, or the plain bytes where those are no longer.
namespace CCompressor {

/// Only bulks are compressed, and a session agrees on bulks of at most 255 KiB, with their frames' lengths on top.
constexpr size_t kLargestPlainSize = 320 * 1024;
/// Decoding records costs at most this many bytes of memory for each plain byte, the plain bytes themselves included:
/// a list of absent records costs its pointers and a block for as many present ones as the bytes could hold.
constexpr size_t kDecodingCost = 32;
/// What decoding a frame may hold in memory at once: this many times the frame, and the slack below.
constexpr size_t kMemoryPerFrameByte = 64;
constexpr size_t kMemorySlack = 1024 * 1024;

/// The most plain bytes that a block of `size` bytes may claim: within the protocol's own limit, and few enough that
/// decoding them keeps to `kMemoryPerFrameByte` times the block and the slack. What peers really send compresses far
/// less than that.
constexpr size_t LargestPlainSize(size_t size) {
    const size_t budget = ((kMemoryPerFrameByte - 1) * size + kMemorySlack) / kDecodingCost;
    return budget < kLargestPlainSize ? budget : kLargestPlainSize;
}

Bytes Compress(ByteView data);
/// Throws `NetError` on damaged input, and on a block that claims more plain bytes than `LargestPlainSize` allows,
/// before anything is allocated for them.
Bytes Decompress(ByteView data);

}  // namespace CCompressor
