#pragma once

#include "base/Bytes.h"
#include "net/wire/DecodingBudget.h"

/// The wrap form: the plain length, the stored length, and an LZ4 block, or the plain bytes where those are no longer.
namespace CCompressor {

/// Only bulks are compressed, and a session agrees on bulks of at most 255 KiB, with their frames' lengths on top.
constexpr size_t kLargestPlainSize = 320 * 1024;

Bytes Compress(ByteView data);
/// Throws `NetError` on damaged input, on a block that claims more plain bytes than `kLargestPlainSize`, and where
/// `budget` cannot afford the plain bytes, before anything is allocated for them.
Bytes Decompress(ByteView data, DecodingBudget& budget);
/// The same within the budget of a frame of the data's size.
Bytes Decompress(ByteView data);

}  // namespace CCompressor
