#pragma once

#include "base/Bytes.h"

/// The wrap form: the plain length, the stored length, and an LZ4 block, or the plain bytes where those are no longer.
namespace CCompressor {

Bytes Compress(ByteView data);
/// Throws `NetError` on damaged input.
Bytes Decompress(ByteView data);

}  // namespace CCompressor
