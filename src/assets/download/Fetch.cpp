#include "assets/download/Fetch.h"

#include "base/World.h"
#include "base/files/Files.h"

namespace {

constexpr std::string_view kFileScheme = "file://";

class FileTransfer final : public HttpTransfer {
public:
    explicit FileTransfer(const std::filesystem::path& path) {
        std::error_code ignored;
        if (std::optional<Bytes> bytes = ReadFile(path)) {
            m_response.body = std::move(*bytes);
        } else if (std::filesystem::exists(path, ignored)) {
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

bool IsFileUrl(std::string_view url) { return url.starts_with(kFileScheme); }

std::unique_ptr<HttpTransfer> StartFetch(const std::string& url) {
    if (IsFileUrl(url)) return ReadLocalFile(url.substr(kFileScheme.size()));
    return Service<HttpClient>().Start({.url = url});
}

std::unique_ptr<HttpTransfer> ReadLocalFile(const std::filesystem::path& path) {
    return std::make_unique<FileTransfer>(path);
}
