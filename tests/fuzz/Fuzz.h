#pragma once

#include <algorithm>
#include <cstdlib>

#include "base/Bytes.h"
#include "net/NetError.h"

/// `sound` with the input laid over it, so that a fuzzer starts from a well-formed sample instead of from nothing.
inline Bytes Damage(Bytes sound, ByteView input) {
    sound.resize(std::max(sound.size(), input.size()));
    for (size_t i = 0; i < input.size(); ++i) sound[i] ^= input[i];
    return sound;
}

/// Each fuzzer defines this. It may refuse its input with a `NetError`; anything else that goes wrong is a finding.
void Fuzz(ByteView input);

#ifdef FUZZ_MEMORY_BUDGET
#define COUNT_LIVE_MEMORY
#include <cstdio>

#include "tests/support/LiveMemory.h"

/// Decoding an input may hold at most 64 times its size and a mebibyte at once; the worst share is told at the end.
namespace FuzzBudget {
inline double worstRatio = 0;
inline size_t worstSize = 0;
inline size_t worstUsed = 0;

inline void Note(size_t size, size_t used) {
    if (used > 64 * size + 1024 * 1024) {
        std::fprintf(stderr, "an input of %zu bytes held %zu bytes at once\n", size, used);
        std::abort();
    }
    const double ratio = static_cast<double>(used) / static_cast<double>(std::max<size_t>(size, 1));
    // Below a kilobyte the fixed costs of a decoder say more than the input.
    if (size >= 1024 && ratio > worstRatio) {
        worstRatio = ratio;
        worstSize = size;
        worstUsed = used;
    }
}
inline const int told = std::atexit([] {
    std::fprintf(stderr, "live memory: at worst %.1f times the input (%zu bytes held for %zu)\n", worstRatio, worstUsed,
                 worstSize);
});
}  // namespace FuzzBudget
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
#ifdef FUZZ_MEMORY_BUDGET
    LiveMemory::ResetPeak();
    const size_t before = LiveMemory::Now();
#endif
    try {
        Fuzz({data, size});
    } catch (const NetError&) {
    }
#ifdef FUZZ_MEMORY_BUDGET
    FuzzBudget::Note(size, LiveMemory::Peak() - before);
#endif
    return 0;
}
