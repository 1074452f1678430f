#include "messages/Catalogue.h"
#include "sandbox/game/rules/Rules.h"
#include "sandbox/wire/GameServer.h"

namespace sandbox {
namespace {

using enum EErrorCode;

/// Answers with nothing but `code`, and with the fields that an answer repeats from its request.
template <class Request, class Ack>
void Reply(GameServer& server, EErrorCode code = SUCCESS) {
    server.On<Request>([code](Session& session, [[maybe_unused]] const Request& request) {
        Ack ack;
        if constexpr (requires { ack.ErrorCode; }) {
            ack.ErrorCode = code;
        } else {
            (void)code;
        }
        if constexpr (requires { ack.EventType = request.EventType; }) ack.EventType = request.EventType;
        if constexpr (requires { ack.RewardType = request.RewardType; }) ack.RewardType = request.RewardType;
        if constexpr (requires { ack.GiftID = request.GiftID; }) ack.GiftID = request.GiftID;
        if constexpr (requires { ack.MapID = request.MapID; }) ack.MapID = request.MapID;
        if constexpr (requires { ack.FishID = request.FishID; }) ack.FishID = request.FishID;
        if constexpr (requires { ack.IsLocal = request.IsLocal; }) ack.IsLocal = request.IsLocal;
        session.Send(ack);
    });
}

template <class Ack>
void Reply(GameServer& server, EProtocolID request) {
    server.On(request, [](Session& session) { session.Send(Ack{}); });
}

/// The rankings that no rule keeps yet: trophies come from battles, and a fish's ranking from every player's records.
void AddEmptyRankings(GameServer& server) {
    Reply<C2GSProtocol_SearchTrophyRankingReq, GS2CProtocol_SearchTrophyRankingAck>(server);
    Reply<C2GSProtocol_SearchFishTopRankerReq, GS2CProtocol_SearchFishTopRankerAck>(server);
    Reply<C2GSProtocol_SearchFishRankingReq, GS2CProtocol_SearchFishRankingAck>(server);
}

}  // namespace

void AddQuietAnswers(GameServer& server) {
    AddEmptyRankings(server);

    Reply<C2GSProtocol_ReceiveAllPopUpGiftReq, GS2CProtocol_ReceiveAllPopUpGiftAck>(server);
    // The minutes that a new player has played feed the server's statistics, which the sandbox does not keep; the
    // notice has no answer.
    server.On<C2GSProtocol_NotifyRetentionInfo>([](Session&, const C2GSProtocol_NotifyRetentionInfo&) {});
}

}  // namespace sandbox
