#pragma once

#include "net/session/SystemProtocol.h"
#include "net/wire/CMessage.h"

namespace sandbox {

/// One client as the rules see it. It outlives dropped connections: what is sent arrives once and in order, or the
/// session ends.
class Session {
public:
    virtual ~Session() = default;

    /// Never used twice by one server.
    virtual EPeerID PeerID() const = 0;
    /// Takes any record. It is encoded at once and leaves with the server's next update.
    virtual void Send(EncodedRecord record) = 0;
    /// Sends what is queued and then the rejection; the session ends with the server's next update.
    virtual void Reject() = 0;
};

}  // namespace sandbox
