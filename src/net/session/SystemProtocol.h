/*
 * Pairs the protocol ids of the session layer with the records that travel under them. A record
 * names its id in its static `Protocol`, from which `CProtocolMethod::For` takes it, and lists its
 * fields for Boost.Describe right after its definition. The namespaces keep the two directions
 * apart, which lets both have a record of the same name.
 */
#pragma once

// The session layer's own messages.

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "base/time/DateTime.h"
#include "net/ProtocolData.h"
#include "net/wire/CDiffieHellman.h"
#include "net/wire/WireTypes.h"

// With the underlying type fixed, each `int32_t` value is a valid peer id, though only 0 has a
// name.
enum class EPeerID : int32_t { None };
enum class ESystemErrorCode { SUCCESS, INVALID, UNKNOWN, FAILED_RECONNECT };

namespace C2SSystemProtocol {
// An id must be unique among all that are declared to `CProtocolMethodManager`, whose `Fill`
// refuses a repeated one.
inline constexpr EProtocolID AuthReq{100};
inline constexpr EProtocolID NotifyRecvedProtocolInfos{101};
inline constexpr EProtocolID NotifyPingInfo{102};
}  // namespace C2SSystemProtocol

namespace S2CSystemProtocol {
inline constexpr EProtocolID AuthAck{200};
inline constexpr EProtocolID NotifyRecvedProtocolInfos{201};
inline constexpr EProtocolID NotifyPongInfo{202};
/// Has no record.
inline constexpr EProtocolID NotifyReject{203};
}  // namespace S2CSystemProtocol

namespace BulkProtocol {
inline constexpr EProtocolID NotifyMessages{1000000};
}  // namespace BulkProtocol

namespace C2SSystemProtocolData {

/// Starts a session, or resumes the one that it names.
struct CAuthReq {
    static constexpr ProtocolOption Protocol{.id = C2SSystemProtocol::AuthReq};

    EPeerID PrevPeerID{};
    std::string PrevSessionID;
    ByteArray MyPublicKey;
    ECryptographicKeySize KeySize{};
};
// The list is kept by hand. A field that is missing from it does not exist for code that goes by
// the description.
BOOST_DESCRIBE_STRUCT(CAuthReq, (), (PrevPeerID, PrevSessionID, MyPublicKey, KeySize))

struct CNotifyRecvedProtocolInfos {
    static constexpr ProtocolOption Protocol{.id = C2SSystemProtocol::NotifyRecvedProtocolInfos};

    std::vector<int64_t> RecvedSequenceNums;
};
BOOST_DESCRIBE_STRUCT(CNotifyRecvedProtocolInfos, (), (RecvedSequenceNums))

struct CNotifyPingInfo {
    static constexpr ProtocolOption Protocol{.id = C2SSystemProtocol::NotifyPingInfo};

    // `ServerClock::MakePing` fills these by designated initializers, which must follow the order
    // of declaration. The average has to stay ahead of the deviation, because computing it
    // refreshes the other.
    int32_t LastLatencyMs = 0;
    int32_t AvgLatencyMs = 0;
    int32_t LatencyStddevMs = 0;
    DateTime PingSendTime;
};
BOOST_DESCRIBE_STRUCT(CNotifyPingInfo, (), (LastLatencyMs, AvgLatencyMs, LatencyStddevMs, PingSendTime))

}  // namespace C2SSystemProtocolData

namespace S2CSystemProtocolData {

struct CAuthAck {
    static constexpr ProtocolOption Protocol{.id = S2CSystemProtocol::AuthAck};

    // Value-initialized to `SUCCESS`, the first enumerator, so a failure has to be set explicitly.
    ESystemErrorCode ErrorCode{};
    bool IsReConnect = false;
    std::string SessionID;
    EPeerID PeerID{};
    ByteArray OpponentPublicKey;
    int32_t TimeOutReConnectSec = 0;
    int32_t PingIntervalSec = 0;
    bool IsUtcServerTime = false;
    bool EnableBulkSend = false;
    // For example, 8 stands for 8192 bytes, and 255, the most that the type holds, for 261120.
    uint8_t MaxProtocolLength = 0;  ///< The size limit of a bulk message, in units of 1024 bytes.
    DateTime ServerTime;
    int32_t ReSendCnt = 0;
};
BOOST_DESCRIBE_STRUCT(CAuthAck, (),
                      (ErrorCode, IsReConnect, SessionID, PeerID, OpponentPublicKey, TimeOutReConnectSec,
                       PingIntervalSec, IsUtcServerTime, EnableBulkSend, MaxProtocolLength, ServerTime, ReSendCnt))

struct CNotifyRecvedProtocolInfos {
    static constexpr ProtocolOption Protocol{.id = S2CSystemProtocol::NotifyRecvedProtocolInfos};

    std::vector<int64_t> RecvedSequenceNums;
};
BOOST_DESCRIBE_STRUCT(CNotifyRecvedProtocolInfos, (), (RecvedSequenceNums))

struct CNotifyPongInfo {
    static constexpr ProtocolOption Protocol{.id = S2CSystemProtocol::NotifyPongInfo};

    DateTime ServerTime;
    // Has to be the `PingSendTime` of the ping that is answered, since `ServerClock::OnPong`
    // subtracts it from the local clock to get the round trip.
    DateTime PingSentTime;
};
BOOST_DESCRIBE_STRUCT(CNotifyPongInfo, (), (ServerTime, PingSentTime))

}  // namespace S2CSystemProtocolData

/// Several whole frames under one sequence number.
struct CPData_NotifyMessages {
    static constexpr ProtocolOption Protocol{.id = BulkProtocol::NotifyMessages, .compressibleSize = 10000};

    std::vector<ByteArray> Datas;
};
BOOST_DESCRIBE_STRUCT(CPData_NotifyMessages, (), (Datas))
