/*
 * Splits an address with libcurl's URL parser and fills in the port from the scheme when the text
 * names none.
 */
#include "net/Uri.h"

#include <curl/curl.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"

std::optional<Uri> Uri::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // The flag admits schemes that the libcurl in use may not support itself. Any code but zero
    // means failure.
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(Trim(text)).c_str(), CURLU_NON_SUPPORT_SCHEME)) {
        return std::nullopt;
    }
    const auto part = [&url](CURLUPart which) {
        char* value = nullptr;
        // `value` stays null for a part that is absent, which becomes an empty text.
        curl_url_get(url.get(), which, &value, 0);
        const std::string copy = value ? value : "";
        curl_free(value);
        return copy;
    };

    Uri uri{.scheme = ToLower(part(CURLUPART_SCHEME)), .host = part(CURLUPART_HOST), .target = part(CURLUPART_PATH)};
    uri.port = ParseNumber<int>(part(CURLUPART_PORT)).value_or(uri.IsSecure() ? 443 : 80);
    if (const std::string query = part(CURLUPART_QUERY); !query.empty()) uri.target += "?" + query;
    return uri;
}
