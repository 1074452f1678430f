#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Bytes.h"

/// The form fields and headers that wait for the next posted download.
class WWWRequest {
public:
    using Headers_t = std::vector<std::pair<std::string, std::string>>;

    void AddPostData(std::string_view name, std::string_view value);
    void AddPostData(std::string_view name, int value);
    void AddHeaderData(std::string key, std::string value);
    void ClearPostData() { m_postData.clear(); }
    void ClearHeaders() { m_headers.clear(); }

    /// The form body: "name=value" pairs joined by "&", each name and value escaped as a form needs.
    Bytes PostData() const;
    const Headers_t& Headers() const { return m_headers; }
    /// The headers as "key: value" lines, for a log.
    std::string GetStringHeaders() const;

private:
    std::string m_postData;
    Headers_t m_headers;
};
