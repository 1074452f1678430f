#pragma once

// Heavy to compile: only for the source files that own sockets.

#include <deque>
#include <memory>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "base/Bytes.h"

/// Moves binary messages over an open WebSocket stream, for client and server alike. It belongs to the stream's thread.
template <class NextLayer>
class MessagePipe : public std::enable_shared_from_this<MessagePipe<NextLayer>> {
public:
    template <class... Args>
    explicit MessagePipe(Args&&... args) : stream(std::forward<Args>(args)...) {
        stream.binary(true);
        stream.auto_fragment(false);
    }

    /// Hands on every binary message and skips the others. Ends by throwing, as every connection does in the end.
    boost::asio::awaitable<void> ReadAll(std::function<void(ByteView)> receive) {
        for (boost::beast::flat_buffer buffer;; buffer.clear()) {
            co_await stream.async_read(buffer, boost::asio::use_awaitable);
            if (stream.got_binary()) receive({static_cast<const uint8_t*>(buffer.data().data()), buffer.size()});
        }
    }

    void Send(Bytes message) {
        if (m_closing || !stream.is_open()) return;
        m_outbox.push_back(std::move(message));
        if (m_outbox.size() == 1) WriteNext();
    }

    /// Closes once what was sent has left.
    void Close() {
        if (!std::exchange(m_closing, true) && m_outbox.empty()) Abort();
    }
    /// Closes now; whatever waits on the stream fails.
    void Abort() {
        boost::system::error_code ignored;
        boost::beast::get_lowest_layer(stream).close(ignored);
    }

    bool IsClosing() const { return m_closing; }

    boost::beast::websocket::stream<NextLayer, false> stream;

private:
    void WriteNext() {
        const auto self = this->shared_from_this();
        stream.async_write(boost::asio::buffer(m_outbox.front()),
                           [this, self](boost::system::error_code error, size_t) {
                               m_outbox.pop_front();
                               if (error || (m_closing && m_outbox.empty())) return Abort();
                               if (!m_outbox.empty()) WriteNext();
                           });
    }

    std::deque<Bytes> m_outbox;
    bool m_closing = false;
};
