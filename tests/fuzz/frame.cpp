// Decoding may hold only a small multiple of what came in.
#define FUZZ_MEMORY_BUDGET
#include "net/session/Bulk.h"
#include "net/session/SystemProtocol.h"
#include "tests/fuzz/Fuzz.h"

void Fuzz(ByteView input) {
    const Bytes key(24, 1);
    for (const CMessage& message : UnpackBulk(CMessage(input))) {
        message.ToProtocolData<S2CSystemProtocolData::CAuthAck>(key);
    }
}
