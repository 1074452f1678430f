#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Bytes.h"
#include "base/time/DateTime.h"

struct HttpRequest {
    /// Only "http://" and "https://" are fetched; any other address fails.
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<Bytes> body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// The request fails when less than `lowSpeed` bytes a second have arrived for this long, so a large file on a
    /// slow line still gets through.
    TimeSpan timeout = TimeSpan::FromSeconds(15);
    int lowSpeed = 1;
    /// When positive, the request fails once it has taken this long in all, however it trickles.
    TimeSpan totalLimit;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    /// Empty on success. A status outside 200 to 299 is an error too.
    std::string error;
    Bytes body;

    bool IsSuccess() const { return error.empty(); }
};

/// A request under way. Destroying it cancels it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// Never blocks. Ask once a frame.
    virtual bool IsDone() = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
    /// Complete once the transfer is done. The body may be moved out.
    virtual HttpResponse& Response() = 0;
};

/// The injected HTTP client, for the main thread. Failures are told in the response, never thrown.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Blocks until the request has ended, and no longer than its time-out.
    virtual HttpResponse Fetch(const HttpRequest& request) = 0;
    virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) = 0;
};

/// Whether the address begins with "http://" or "https://", in any letter case.
bool IsHttpUrl(std::string_view url);
