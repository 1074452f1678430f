// Decoding may hold only a small multiple of what came in.
#define FUZZ_MEMORY_BUDGET
#include "messages/Catalogue.h"
#include "net/session/SystemProtocol.h"
#include "net/wire/CBinaryConverter.h"
#include "tests/fuzz/Fuzz.h"

namespace {

/// Whatever decodes must encode to bytes that decode to the same again. Each record is let go before the next is
/// decoded, as the client lets go of each message's, so that the memory held at once is one decoding's.
template <class Record>
void Check(ByteView body) {
    using namespace CBinaryConverter;
    Bytes encoded;
    {
        const auto record = Deserialize<Record>(body);
        if (!record) return;
        encoded = Serialize(*record);
    }
    if (Serialize(Deserialize<Record>(encoded).value()) != encoded) std::abort();
}

#define REQUEST(name, id) &Check<C2GSProtocol_##name>,
#define SERVER_MESSAGE(name, ...) &Check<GS2CProtocol_##name>,
constexpr void (*kChecks[])(ByteView) = {&Check<C2SSystemProtocolData::CAuthReq>,
                                         &Check<C2SSystemProtocolData::CNotifyRecvedProtocolInfos>,
                                         &Check<C2SSystemProtocolData::CNotifyPingInfo>,
                                         &Check<S2CSystemProtocolData::CAuthAck>,
                                         &Check<S2CSystemProtocolData::CNotifyRecvedProtocolInfos>,
                                         &Check<S2CSystemProtocolData::CNotifyPongInfo>,
                                         &Check<CPData_NotifyMessages>,
                                         FOR_EACH_REQUEST(REQUEST) FOR_EACH_SERVER_MESSAGE(SERVER_MESSAGE)};

}  // namespace

void Fuzz(ByteView input) {
    if (!input.empty()) kChecks[input[0] % std::size(kChecks)](input.subspan(1));
}
