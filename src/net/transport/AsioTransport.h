#pragma once

#include "net/Transport.h"

/// Real sockets and timers, served by one background thread.
class AsioTransport final : public Transport {
public:
    struct Options {
        /// How long resolving, connecting and the handshakes may take together.
        TimeSpan openTimeout = TimeSpan::FromSeconds(10);
        /// Certificates are verified against this file, or against the system's authorities without one.
        std::string certificateFile;
    };

    AsioTransport();
    explicit AsioTransport(Options options);
    ~AsioTransport() override;

    std::unique_ptr<WebSocket> CreateSocket(const std::string& url, WebSocket::Events events) override;
    std::unique_ptr<PeriodicTimer> StartTimer(TimeSpan first, TimeSpan period, std::function<void()> tick) override;

private:
    struct Worker;

    std::unique_ptr<Worker> m_worker;
};
