/*
 * Checks which servers the HTTP client and the WebSocket transport accept. Certificates are made
 * afresh for the run, and a small blocking server on its own thread presents one of them, or
 * speaks plain text, and gives a fixed answer. The tests point the clients at a sound server
 * first, then at ones with a wrong certificate or a redirect out of TLS. A last test uses a server
 * that holds its connection open to check the overall limit of a download.
 */
#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <fmt/format.h>

#include "net/transport/AsioTransport.h"
#include "net/transport/CurlHttpClient.h"
#include "tests/net/Helpers.h"

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

/// Keys and certificates made by the OpenSSL tool for this run: an authority that the clients trust, a certificate
/// of this machine's address that it signed, one that it signed for another name, and one that signed itself.
struct Certificates {
    Certificates() {
        // Commands run inside the scratch folder because the file names in them are relative.
        // Their output is dropped, so a failure is known by the exit status and thrown with the
        // command.
        const auto make = [this](const std::string& command) {
            const std::string line = fmt::format("cd '{}' && {} >/dev/null 2>&1", folder.path.string(), command);
            if (std::system(line.c_str()) != 0) throw std::runtime_error("openssl failed: " + command);
        };
        const std::string key = "-newkey rsa:2048 -nodes -days 1";
        // The authority comes first, as its key signs the certificates made in the loop. The keys
        // are left without a passphrase, so that nothing stops to ask for one.
        make("openssl req -x509 " + key + " -keyout authority.key -out authority.pem -subj /CN=Authority");
        for (const auto& [name, subject] : {std::pair{"here", "IP:127.0.0.1"}, {"elsewhere", "DNS:elsewhere.test"}}) {
            make(
                fmt::format("openssl req -x509 {} -CA authority.pem -CAkey authority.key -keyout {}.key -out {}.pem "
                            "-subj /CN={} -addext subjectAltName={}",
                            key, name, name, name, subject));
        }
        // The address is right here and only the signature is not the authority's, so a refusal
        // must come from the missing trust.
        make("openssl req -x509 " + key + " -keyout itself.key -out itself.pem -subj /CN=127.0.0.1 " +
             "-addext subjectAltName=IP:127.0.0.1");
    }
    std::string Path(const std::string& name) const { return (folder.path / name).string(); }

    ScratchFolder folder;
};

/// Serves one fixed answer to whoever connects to the loopback: over TLS with the named certificate, or in plain
/// text without one.
class TlsServer {
public:
    /// `holds` keeps each connection open after the answer, as a server that trickles would.
    TlsServer(const Certificates& certificates, const std::string& name, std::string answer, bool holds = false)
        : m_answer(std::move(answer)), m_isPlain(name.empty()), m_holds(holds) {
        if (!m_isPlain) {
            m_tls.use_certificate_chain_file(certificates.Path(name + ".pem"));
            m_tls.use_private_key_file(certificates.Path(name + ".key"), asio::ssl::context::pem);
        }
        // Started last, when the certificate is loaded and the acceptor already listens. A client
        // may therefore connect as soon as the constructor returns.
        m_thread = std::thread([this] { Serve(); });
    }
    ~TlsServer() {
        // The thread may be blocked in accept, so a connection of our own wakes it. The flag must
        // be set before that, or the thread would serve the knock and block again, and the join
        // would not return.
        m_stopping = true;
        boost::system::error_code ignored;
        tcp::socket knock(m_io);
        knock.connect(m_acceptor.local_endpoint(), ignored);
        m_thread.join();
    }
    int Port() const { return m_acceptor.local_endpoint().port(); }

private:
    void Serve() {
        while (!m_stopping) {
            asio::ssl::stream<tcp::socket> stream(m_io, m_tls);
            boost::system::error_code error;
            m_acceptor.accept(stream.next_layer(), error);
            // Goes back to the loop's condition, which ends the thread once the flag is set.
            if (error || m_stopping) continue;
            if (m_isPlain) {
                Answer(stream.next_layer());
                continue;
            }
            // A client that refuses the certificate ends the handshake here.
            stream.handshake(asio::ssl::stream_base::server, error);
            if (error) continue;
            Answer(stream);
            stream.shutdown(error);
        }
    }

    template <class Stream>
    void Answer(Stream& stream) {
        boost::system::error_code error;
        asio::streambuf request;
        // Waits for the blank line that ends the request's head. An error is not looked at: the
        // answer is tried regardless, and a write to a closed connection simply fails.
        asio::read_until(stream, request, "\r\n\r\n", error);
        asio::write(stream, asio::buffer(m_answer), error);
        while (m_holds && !m_stopping) std::this_thread::yield();
    }

    asio::io_context m_io;
    asio::ssl::context m_tls{asio::ssl::context::tls_server};
    // Port 0 lets the system pick a free one, which Port() reports.
    tcp::acceptor m_acceptor{m_io, {asio::ip::make_address("127.0.0.1"), 0}};
    std::string m_answer;
    bool m_isPlain;
    bool m_holds;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

constexpr char kPage[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";

std::string Redirect(const std::string& to) {
    return fmt::format("HTTP/1.1 302 Found\r\nLocation: {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", to);
}

/// Whether a WebSocket to the server opens, trusting only the test's authority.
bool SocketOpens(const Certificates& certificates, int port) {
    AsioTransport transport(
        {.openTimeout = TimeSpan::FromSeconds(10), .certificateFile = certificates.Path("authority.pem")});
    // The result arrives by callback, so the test waits on a promise. A socket may report more
    // than once, for example opened and then closed, and a second set_value would throw; the
    // exchange lets just the first report through. Both variables are declared before the socket,
    // whose callbacks refer to them.
    std::promise<bool> opened;
    std::atomic<bool> told = false;
    const auto tell = [&](bool result) {
        if (!told.exchange(true)) opened.set_value(result);
    };
    const auto socket = transport.CreateSocket(fmt::format("wss://127.0.0.1:{}/game", port),
                                               {.opened = [&] { tell(true); },
                                                .closed = [&] { tell(false); },
                                                .failed = [&](const std::exception&) { tell(false); }});
    socket->Open();
    // Blocks until a callback reports; the timeout of 10 seconds for opening ends an attempt that
    // stalls.
    return opened.get_future().get();
}

TEST(Tls, AnUntrustedCertificateAnotherNameAndADowngradingRedirectAreRefused) {
    const Certificates certificates;
    CurlHttpClient http(certificates.Path("authority.pem"));
    const auto fetch = [&](int port, const char* path = "/") {
        return http.Fetch({.url = fmt::format("https://127.0.0.1:{}{}", port, path)});
    };

    {
        // The authority and the server are sound, or the refusals below would prove nothing.
        TlsServer sound(certificates, "here", kPage);
        const HttpResponse page = fetch(sound.Port());
        EXPECT_TRUE(page.IsSuccess()) << page.error;
        EXPECT_EQ(AsText(page.body), "ok");
    }
    for (const char* name : {"itself", "elsewhere"}) {
        SCOPED_TRACE(name);
        TlsServer server(certificates, name, kPage);
        EXPECT_FALSE(fetch(server.Port()).IsSuccess());
        EXPECT_FALSE(SocketOpens(certificates, server.Port()));
    }

    TlsServer plain(certificates, "", kPage);
    // Shows that the plain server answers when asked directly, so the failure after the redirect
    // cannot come from its being down.
    ASSERT_TRUE(http.Fetch({.url = fmt::format("http://127.0.0.1:{}/", plain.Port())}).IsSuccess());
    TlsServer downgrading(certificates, "here", Redirect(fmt::format("http://127.0.0.1:{}/", plain.Port())));
    const HttpResponse redirected = fetch(downgrading.Port());
    EXPECT_FALSE(redirected.IsSuccess());
    // A status of 200 would mean that the page had been fetched over plain text.
    EXPECT_NE(redirected.status, 200);
    EXPECT_FALSE(SocketOpens(certificates, downgrading.Port()));
    // Staying private, a redirect is followed.
    TlsServer secure(certificates, "here", kPage);
    // The counterpart: refusing redirects altogether would pass the check above but fail here.
    TlsServer upgrading(certificates, "here", Redirect(fmt::format("https://127.0.0.1:{}/", secure.Port())));
    EXPECT_TRUE(fetch(upgrading.Port()).IsSuccess());
}

}  // namespace

namespace {

TEST(Downloads, ABackgroundTransferEndsAtItsOverallLimitHoweverItTrickles) {
    const Certificates certificates;
    // Promises 1,000 bytes, sends two and holds the connection, so the transfer can neither
    // complete nor see the end.
    TlsServer trickling(certificates, "", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nab", true);
    CurlHttpClient http;
    const auto transfer = http.Start({.url = fmt::format("http://127.0.0.1:{}/", trickling.Port()),
                                      .timeout = TimeSpan::FromSeconds(60),
                                      .totalLimit = TimeSpan::FromSeconds(0.3)});
    const auto start = std::chrono::steady_clock::now();
    // The wait of 20 seconds lies well below the timeout of 60, so a transfer that is done by then
    // was ended by its overall limit of 0.3 seconds.
    while (!transfer->IsDone() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(transfer->IsDone());
    EXPECT_FALSE(transfer->Response().IsSuccess());
}

}  // namespace
