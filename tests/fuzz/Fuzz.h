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
constexpr size_t kLarge = 16 * 1024;
inline size_t Allowed(size_t size) { return 64 * size + 1024 * 1024; }
/// The closest that any input came to its budget, and the most memory for each byte of a large input.
inline double worstShare = 0;
inline double worstRatio = 0;
inline size_t worstSize = 0;

inline void Note(size_t size, size_t used) {
    if (used > Allowed(size)) {
        std::fprintf(stderr, "an input of %zu bytes held %zu bytes at once\n", size, used);
        std::abort();
    }
    worstShare = std::max(worstShare, static_cast<double>(used) / static_cast<double>(Allowed(size)));
    // For small inputs the fixed costs of a decoder say more than the input.
    const double ratio = static_cast<double>(used) / static_cast<double>(std::max<size_t>(size, 1));
    if (size >= kLarge && ratio > worstRatio) {
        worstRatio = ratio;
        worstSize = size;
    }
}
inline const int told = std::atexit([] {
    std::fprintf(stderr,
                 "live memory: at most %.0f%% of the budget; %.1f bytes a byte at worst for %zu KiB or more "
                 "(an input of %zu bytes)\n",
                 100 * worstShare, worstRatio, kLarge / 1024, worstSize);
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
