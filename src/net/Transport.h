#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "base/Bytes.h"
#include "base/time/DateTime.h"

/// A connection that carries binary messages. No call blocks on the network or raises an event before it returns.
/// Destroying the socket closes it and ends its events; that waits only for an event that is already running.
class WebSocket {
public:
    /// Raised on any thread, one at a time.
    struct Events {
        std::function<void()> opened;
        /// Also the end of an open that failed or stalled.
        std::function<void()> closed;
        std::function<void(ByteView)> received;
        std::function<void(const std::exception&)> failed;
    };

    virtual ~WebSocket() = default;

    virtual void Open() = 0;
    /// From any thread. Dropped unless the socket is open.
    virtual void Send(Bytes message) = 0;
};

/// Ticks until it is destroyed, which waits only for a tick that is already running.
class PeriodicTimer {
public:
    virtual ~PeriodicTimer() = default;
};

/// The injected source of sockets and timers. It must outlive what it makes.
class Transport {
public:
    virtual ~Transport() = default;

    /// A socket for a "ws://" or "wss://" address; with any other, its open fails.
    virtual std::unique_ptr<WebSocket> CreateSocket(const std::string& url, WebSocket::Events events) = 0;
    /// `tick` runs on any thread. Without a positive period it runs once.
    virtual std::unique_ptr<PeriodicTimer> StartTimer(TimeSpan first, TimeSpan period, std::function<void()> tick) = 0;
};
