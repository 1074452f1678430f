#include "net/HttpClient.h"

#include "base/text/Text.h"

bool IsHttpUrl(std::string_view url) {
    const std::string lowered = ToLower(url);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}
