#pragma once

#include "base/Bytes.h"

namespace sandbox {

/// The server's end of one WebSocket, real or simulated. Neither call reaches back into the server before it returns.
class Connection {
public:
    virtual void Send(Bytes frame) = 0;
    /// Closes after what was sent has left. Nothing more is received.
    virtual void Close() = 0;

protected:
    ~Connection() = default;
};

}  // namespace sandbox
