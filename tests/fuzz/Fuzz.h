#pragma once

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        Fuzz({data, size});
    } catch (const NetError&) {
    }
    return 0;
}
