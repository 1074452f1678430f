/*
 * Gives local files and web addresses the same HttpTransfer interface, so a caller can wait for
 * either in one way. StartFetch picks by the address: a file is read at once, anything else goes
 * to the HTTP client with the limits from the settings.
 */
#include "assets/download/Fetch.h"

#include "base/World.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"

namespace {

constexpr std::string_view kFileScheme = "file://";

class FileTransfer final : public HttpTransfer {
public:
    // Reads the whole file on the calling thread, which is why the transfer counts as done from
    // the start.
    explicit FileTransfer(const std::filesystem::path& path) {
        std::error_code ignored;
        if (std::optional<Bytes> bytes = ReadFile(path)) {
            m_response.body = std::move(*bytes);
        } else if (std::filesystem::exists(path, ignored)) {
            // Only a missing file gets kStatusNotFound. A file that exists but cannot be read gets
            // just an error text, so a caller that counts missing files can tell the two apart.
            m_response.error = "the file cannot be read";
        } else {
            m_response = {.status = kStatusNotFound, .error = "no such file"};
        }
    }

    bool IsDone() override { return true; }
    float Progress() const override { return 1; }
    HttpResponse& Response() override { return m_response; }

private:
    HttpResponse m_response;
};

}  // namespace

std::string FileUrl(const std::filesystem::path& path) { return std::string(kFileScheme) + path.string(); }

// The comparison is case-sensitive, and FileUrl writes the same prefix.
bool IsFileUrl(std::string_view url) { return url.starts_with(kFileScheme); }

HttpRequest BackgroundRequest(std::string url) {
    HttpRequest request{.url = std::move(url)};
    // A tool or test without settings keeps the client's own limits.
    if (const Settings* settings = World::Current().Find<Settings>()) {
        request.lowSpeed = settings->Integer("downloads.lowSpeedBytesPerSecond");
        request.timeout = TimeSpan::FromSeconds(settings->Number("downloads.lowSpeedSeconds"));
        request.totalLimit = TimeSpan::FromSeconds(settings->Number("downloads.limitSeconds"));
    }
    return request;
}

std::unique_ptr<HttpTransfer> StartFetch(const std::string& url) {
    if (IsFileUrl(url)) return ReadLocalFile(url.substr(kFileScheme.size()));
    return Service<HttpClient>().Start(BackgroundRequest(url));
}

std::unique_ptr<HttpTransfer> ReadLocalFile(const std::filesystem::path& path) {
    return std::make_unique<FileTransfer>(path);
}
