/*
 * Packs bytes into a block with two 32-bit lengths in front, the plain one and the stored one, and
 * unpacks it again. No flag says whether LZ4 was used: a stored length below the plain one means
 * an LZ4 block, anything else plain bytes. Unpacking checks both lengths and charges the budget
 * before it allocates.
 */
#include "net/wire/CCompressor.h"

#include <lz4.h>

#include "net/NetError.h"
#include "net/wire/ByteStream.h"

namespace {

constexpr size_t kHeaderSize = 8;
/// No LZ4 block grows by more than this when it is decoded.
constexpr uint64_t kLargestRatio = 255;
constexpr const char* kTooLarge = "the plain size is larger than the protocol allows";
constexpr const char* kCorrupted = "inputBuffer size is invalid or has been corrupted";

}  // namespace

Bytes CCompressor::Compress(ByteView data) {
    const int plainSize = static_cast<int>(data.size());
    std::string block(data.size(), '\0');
    const int blockSize = LZ4_compress_default(AsText(data).data(), block.data(), plainSize, plainSize);
    // LZ4 gives 0 when its output does not fit, and a block of equal length would read back as
    // plain bytes, so only a strictly shorter one is kept.
    const ByteView stored = blockSize > 0 && blockSize < plainSize ? AsBytes(block).first(blockSize) : data;

    ByteWriter writer;
    writer.Write(static_cast<uint32_t>(data.size()));
    writer.Write(static_cast<uint32_t>(stored.size()));
    writer.Append(stored);
    return std::move(writer).Finish();
}

Bytes CCompressor::Decompress(ByteView data, DecodingBudget& budget) {
    if (data.size() < kHeaderSize) throw NetError("inputBuffer size is invalid");
    ByteReader reader(data);
    const auto plainSize = reader.Read<uint32_t>();
    const auto storedSize = reader.Read<uint32_t>();
    if (storedSize > reader.GetRemainSize()) throw NetError(kCorrupted);

    const ByteView stored = reader.Take(storedSize);
    if (storedSize >= plainSize) {
        if (!stored.empty()) budget.Charge(stored.size());
        return {stored.begin(), stored.end()};
    }
    // For example, 10 stored bytes can claim at most 2550 plain ones. The 64-bit constant keeps
    // the product from overflowing.
    if (plainSize > kLargestRatio * storedSize || plainSize > LZ4_MAX_INPUT_SIZE) throw NetError(kCorrupted);
    if (plainSize > kLargestPlainSize) throw NetError(kTooLarge);

    budget.Charge(plainSize);
    Bytes plain(plainSize);
    const int decoded = LZ4_decompress_safe(AsText(stored).data(), reinterpret_cast<char*>(plain.data()),
                                            static_cast<int>(storedSize), static_cast<int>(plainSize));
    // A negative result means a malformed block, and a smaller count one that ended early.
    if (decoded != std::ssize(plain)) throw NetError(kCorrupted);
    return plain;
}

Bytes CCompressor::Decompress(ByteView data) {
    DecodingBudget budget(DecodingBudget::For(data.size()));
    return Decompress(data, budget);
}
