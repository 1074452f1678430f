#include "net/wire/CCompressor.h"
#include "tests/fuzz/Fuzz.h"

void Fuzz(ByteView input) {
    if (AsText(CCompressor::Decompress(CCompressor::Compress(input))) != AsText(input)) std::abort();
    CCompressor::Decompress(input);
}
