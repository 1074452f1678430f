#pragma once

#include "net/HttpClient.h"

/// HTTP and HTTPS on libcurl. Transfers advance whenever one of them is polled.
class CurlHttpClient final : public HttpClient {
public:
    /// Certificates are verified against `certificateFile`, or against the system's authorities without one.
    explicit CurlHttpClient(std::string certificateFile = {});

    HttpResponse Fetch(const HttpRequest& request) override;
    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override;

private:
    class Pool;
    class Transfer;

    std::shared_ptr<Pool> m_pool;
    std::string m_certificateFile;
};
