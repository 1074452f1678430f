#pragma once

#include <optional>

#include "messages/ProtocolIDs.h"

/// How a request holds the player's input back until its answer comes (see `FOR_EACH_BLOCKING_REQUEST`).
enum class Blocker { Dark, Plain, Timed, ByCaller };
/// Whether input goes through again before the answer's callback runs or after it.
enum class Lowered { Before, After };

struct BlockingRequest {
    EProtocolID request;
    EProtocolID answer;
    Blocker blocker;
    Lowered lowered;
};

// clang-format off
inline constexpr BlockingRequest kBlockingRequests[] = {
#define BLOCKING_REQUEST(request, answer, blocker, lowered) \
    {C2GSProtocol::request, GS2CProtocol::answer, Blocker::blocker, Lowered::lowered},
    FOR_EACH_BLOCKING_REQUEST(BLOCKING_REQUEST)
#undef BLOCKING_REQUEST
};
// clang-format on

/// The row of a request that blocks, or none.
constexpr std::optional<BlockingRequest> FindBlockingRequest(EProtocolID request) {
    for (const BlockingRequest& each : kBlockingRequests) {
        if (each.request == request) return each;
    }
    return std::nullopt;
}

/// The row whose blocker an answer lowers, or none.
constexpr std::optional<BlockingRequest> FindBlockingAnswer(EProtocolID answer) {
    for (const BlockingRequest& each : kBlockingRequests) {
        if (each.answer == answer) return each;
    }
    return std::nullopt;
}
