#pragma once

#include <concepts>
#include <cstdint>
#include <string>

/// Says what a message is. The session layer owns the ids below 999, the game the rest.
enum class EProtocolID : int32_t { None = 0, MaxSystemProtocolID = 999, Max = 2147483647 };

constexpr bool IsSystemProtocol(EProtocolID id) { return id < EProtocolID::MaxSystemProtocolID; }
/// Never numbered, acknowledged or resent. No message of the game asks for that, so these are the system ids.
constexpr bool IsUnReSendableProtocol(EProtocolID id) { return IsSystemProtocol(id); }

/// The member's name for the three that have one, else the number.
std::string ToString(EProtocolID id);

/// How a record travels. Every record declares one as its constant `Protocol`.
struct ProtocolOption {
    EProtocolID id{};
    bool isEncrypt = false;
    /// The encoded size from which the record is compressed; 0 for never.
    uint32_t compressibleSize = 0;

    /// A system record travels plain whatever it declares.
    constexpr bool IsEncrypt() const { return isEncrypt && !IsSystemProtocol(id); }
    constexpr uint32_t CompressibleSize() const { return IsSystemProtocol(id) ? 0 : compressibleSize; }
};

/// A record that can be the body of a message.
template <class Record>
concept ProtocolData = std::same_as<decltype(Record::Protocol), const ProtocolOption>;
