// CNetworkManager's dispatch table. It has a file of its own because it alone needs every record.

#include <type_traits>

#include "messages/Catalogue.h"
#include "net/session/CProtocolMethodManager.h"
#include "protocol/BlockingRequests.h"
#include "protocol/CNetworkManager.h"

namespace {

using WhenAbsent = CProtocolMethod::WhenAbsent;

template <class Record>
constexpr bool Lowers(Lowered when) {
    constexpr std::optional<BlockingRequest> blocking = FindBlockingAnswer(Record::Protocol.id);
    return blocking && blocking->lowered == when;
}

}  // namespace

ProtocolDeclarations CNetworkManager::Declarations() {
    ProtocolDeclarations game;
#define REQUEST_NAME(name, id) {C2GSProtocol::name, "C2GSProtocol." #name},
#define SERVER_MESSAGE_NAME(name, id, ...) {GS2CProtocol::name, "GS2CProtocol." #name},
    // clang-format off
    game.names = {
        FOR_EACH_REQUEST(REQUEST_NAME)
        FOR_EACH_BODYLESS_REQUEST(REQUEST_NAME)
        FOR_EACH_SERVER_MESSAGE(SERVER_MESSAGE_NAME)
    };
    // clang-format on
#undef REQUEST_NAME
#undef SERVER_MESSAGE_NAME

    // An answer to a blocking request lets input through whatever its code, on the side of its callback that the
    // catalogue names. The login and the battle search pass through the manager first.
    const auto handling = [this]<class Record>(const Callback<const Record&>& callback, WhenAbsent whenAbsent) {
        return CProtocolMethod::For<Record>(
            [this, &callback](const Record& record) {
                // Each message uses only some of the captures, which clang would otherwise count as unused.
                static_cast<void>(this), static_cast<void>(callback);
                if constexpr (Lowers<Record>(Lowered::Before)) UnblockHandler();
                if constexpr (std::is_same_v<Record, GS2CProtocol_LoginAck>) {
                    OnLoginAck(record);
                } else if constexpr (std::is_same_v<Record, GS2CProtocol_NotifyResultSearchBattleInfo>) {
                    OnNotifyResultSearchBattleInfo(record);
                } else {
                    callback(record);
                }
                if constexpr (Lowers<Record>(Lowered::After)) UnblockHandler();
            },
            whenAbsent);
    };
#define HANDLING_Fail(name, callback) handling(callback, WhenAbsent::Fail),
#define HANDLING_Ignore(name, callback) handling(callback, WhenAbsent::Ignore),
#define HANDLING_NoHandler(name, callback)
#define HANDLING(name, id, callback, absent) HANDLING_##absent(name, callback)
    game.contentsMethods = {FOR_EACH_SERVER_MESSAGE(HANDLING)};
#undef HANDLING
#undef HANDLING_NoHandler
#undef HANDLING_Ignore
#undef HANDLING_Fail
    return game;
}
