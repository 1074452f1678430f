#pragma once

#include <functional>

#include "net/NetError.h"
#include "net/wire/CMessage.h"

/// A failure inside a handler, as opposed to one in reading its message. It has the text of the handler's failure.
struct HandlerError : NetError {
    using NetError::NetError;
};

/// The handler of one protocol id.
class CProtocolMethod {
public:
    /// What becomes of a message that should carry a record and does not.
    enum class WhenAbsent { Fail, Ignore };

    /// For a handler that takes nothing. Whatever the message carries is left undecoded.
    static CProtocolMethod For(EProtocolID id, std::function<void()> handler) {
        return {id, [handler](const CMessage&, ByteView) { Call(handler); }};
    }

    template <ProtocolData Record, class Handler>
    static CProtocolMethod For(Handler handler, WhenAbsent whenAbsent = WhenAbsent::Fail) {
        return {Record::Protocol.id, [handler, whenAbsent](const CMessage& message, ByteView sharedKey) {
                    if (const auto record = message.ToProtocolData<Record>(sharedKey)) return Call(handler, *record);
                    if (whenAbsent == WhenAbsent::Ignore) return;
                    throw NetError("The message has no record : " + ToString(Record::Protocol.id));
                }};
    }

    EProtocolID ProtocolID() const { return m_id; }

    /// Decodes the record and calls the handler.
    void Invoke(const CMessage& message, ByteView sharedKey) const { m_invoke(message, sharedKey); }

private:
    using Invoker = std::function<void(const CMessage&, ByteView)>;

    CProtocolMethod(EProtocolID id, Invoker invoke) : m_id(id), m_invoke(std::move(invoke)) {}

    template <class Handler, class... Args>
    static void Call(const Handler& handler, const Args&... args) {
        try {
            handler(args...);
        } catch (const std::exception& error) {
            throw HandlerError(error.what());
        }
    }

    EProtocolID m_id;
    Invoker m_invoke;
};
