/*
 * Makes HTTP requests through libcurl's multi interface without a thread of its own, so transfers
 * advance only while somebody polls. Each `Transfer` owns one easy handle and adds it to the
 * shared `Pool`. `IsDone` on any unfinished transfer advances all in the pool, and `Pool::Advance`
 * calls `Finish` on those that have ended. `Fetch` does this polling in a loop, while `Start`
 * leaves it to the caller. Nothing here locks, so a client and its transfers must not be used from
 * several threads at once.
 */
#include "net/transport/CurlHttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "base/text/Rounding.h"
#include "net/Uri.h"

namespace {

constexpr long kMostRedirects = 5;
/// Large, so that a download which is polled only once a frame is not slowed by that.
constexpr long kReceiveBufferSize = 512 * 1024;
constexpr int kWaitMs = 100;

bool IsHttps(const std::string& url) {
    const auto uri = Uri::Parse(url);
    return uri && uri->scheme == "https";
}

bool IsOnThisMachine(const std::string& url) {
    const auto uri = Uri::Parse(url);
    return uri && (uri->host == "127.0.0.1" || uri->host == "localhost");
}

}  // namespace

/// The transfers under way, and the connections that they share. It lives as long as any of them.
class CurlHttpClient::Pool {
public:
    Pool() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
    }
    ~Pool() {
        // The easy handles have to be gone by now. They are, because each transfer holds the pool
        // until its destructor has removed its handle.
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    CURLM* Handle() const { return m_multi; }
    void Advance();
    // Returns as soon as a connection has something to do, and after 100 ms at the latest.
    void Wait() { curl_multi_poll(m_multi, nullptr, 0, kWaitMs, nullptr); }

private:
    CURLM* m_multi;
};

class CurlHttpClient::Transfer final : public HttpTransfer {
public:
    Transfer(std::shared_ptr<Pool> pool, const HttpRequest& request, const std::string& certificateFile)
        : m_pool(std::move(pool)) {
        Configure(request);
        if (!certificateFile.empty()) Set(CURLOPT_CAINFO, certificateFile.c_str());
        // A refused address does not throw: the transfer is done from the start and has its error
        // in the response.
        if (!IsHttpUrl(request.url)) {
            Finish(CURLE_UNSUPPORTED_PROTOCOL);
        } else if (curl_multi_add_handle(m_pool->Handle(), m_easy) != CURLM_OK) {
            Finish(CURLE_FAILED_INIT);
        }
    }
    ~Transfer() override {
        // An easy handle must leave the multi handle before it is cleaned up. The header list goes
        // last, since curl uses it without copying.
        curl_multi_remove_handle(m_pool->Handle(), m_easy);
        curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    bool IsDone() override {
        if (!m_done) m_pool->Advance();
        return m_done;
    }

    float Progress() const override {
        if (m_done) return 1;
        curl_off_t size = 0;
        curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        // The size is -1 while unknown, which gives 0. With 256 of 1024 bytes received the result
        // is 0.25.
        return size > 0 ? std::min(1.0f, static_cast<float>(m_response.body.size()) / static_cast<float>(size)) : 0;
    }

    HttpResponse& Response() override { return m_response; }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_easy, option, value);
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        // A transport error takes precedence over the status. Otherwise 204 / 100 is 2 and passes,
        // while 404 leaves "HTTP status 404" as the error beside the body that came with it. The
        // status is 0 when no response arrived.
        if (result != CURLE_OK) {
            m_response.error = curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            m_response.error = fmt::format("HTTP status {}", status);
        }
        m_done = true;
    }

private:
    void Configure(const HttpRequest& request) {
        // `Pool::Advance` gets back from the easy handle to its transfer by this pointer, so a
        // transfer must stay at one address.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect may keep or raise the protocol, never lower it: what began private stays private.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(request.url) ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &m_response.body);
        Set(CURLOPT_CONNECTTIMEOUT_MS, Truncate<long>(request.timeout.TotalMilliseconds()));
        // Gives up when the speed stays below the limit for the whole time-out, so a long download
        // may go on while data flows. The minimum of 1 matters because 0 would switch the check
        // off.
        Set(CURLOPT_LOW_SPEED_LIMIT, long{std::max(request.lowSpeed, 1)});
        // Curl takes whole seconds here, so 2.5 becomes 3; a short time-out cut to 0 would disable
        // the check.
        Set(CURLOPT_LOW_SPEED_TIME, long{CeilToInt(request.timeout.TotalSeconds())});
        if (request.totalLimit > TimeSpan())
            Set(CURLOPT_TIMEOUT_MS, Truncate<long>(request.totalLimit.TotalMilliseconds()));
        if (IsOnThisMachine(request.url)) Set(CURLOPT_PROXY, "");

        for (const auto& [name, value] : request.headers) {
            m_headers = curl_slist_append(m_headers, fmt::format("{}: {}", name, value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, m_headers);
        if (request.body) {
            const std::string body(AsText(*request.body));
            // The size has to be set before the copy, which otherwise would stop at the first zero
            // byte. Curl must copy because `body` ends with this block.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, body.data());
        }
    }

    // Curl passes 1 as the element size, so `count` is in bytes. Returning less than that would
    // abort the transfer.
    static size_t Receive(char* data, size_t, size_t count, void* target) {
        Bytes& body = *static_cast<Bytes*>(target);
        body.insert(body.end(), data, data + count);
        return count;
    }

    std::shared_ptr<Pool> m_pool;
    CURL* m_easy = curl_easy_init();
    curl_slist* m_headers = nullptr;
    HttpResponse m_response;
    bool m_done = false;
};

void CurlHttpClient::Pool::Advance() {
    int count = 0;
    curl_multi_perform(m_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

CurlHttpClient::CurlHttpClient(std::string certificateFile)
    : m_pool(std::make_shared<Pool>()), m_certificateFile(std::move(certificateFile)) {}

// Blocks until the transfer ends and moves other transfers of the pool along meanwhile. An HTTP or
// connection failure is in the response's `error`.
HttpResponse CurlHttpClient::Fetch(const HttpRequest& request) {
    Transfer transfer(m_pool, request, m_certificateFile);
    // The caller is blocked, so here a trickle of bytes must not stretch the time-out.
    transfer.Set(CURLOPT_TIMEOUT_MS, Truncate<long>(request.timeout.TotalMilliseconds()));
    while (!transfer.IsDone()) m_pool->Wait();
    return std::move(transfer.Response());
}

std::unique_ptr<HttpTransfer> CurlHttpClient::Start(const HttpRequest& request) {
    return std::make_unique<Transfer>(m_pool, request, m_certificateFile);
}
