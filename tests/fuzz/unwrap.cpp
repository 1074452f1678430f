// Decoding may hold only a small multiple of what came in.
#define FUZZ_MEMORY_BUDGET
#include "net/wire/CCompressor.h"
#include "tests/fuzz/Fuzz.h"

void Fuzz(ByteView input) {
    if (AsText(CCompressor::Decompress(CCompressor::Compress(input))) != AsText(input)) std::abort();
    CCompressor::Decompress(input);
}
