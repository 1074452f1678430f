#include "assets/download/WWWRequest.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

/// Escapes what would otherwise split a field or a pair, so that a value holding "&" or "=" arrives whole.
std::string FormEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

void WWWRequest::AddPostData(std::string_view name, std::string_view value) {
    if (!m_postData.empty()) m_postData += '&';
    m_postData += FormEscape(name) + "=" + FormEscape(value);
}

void WWWRequest::AddPostData(std::string_view name, int value) { AddPostData(name, std::to_string(value)); }

void WWWRequest::AddHeaderData(std::string key, std::string value) {
    // A header is named once; a second value replaces the first.
    const auto same = std::ranges::find(m_headers, key, &Headers_t::value_type::first);
    if (same != m_headers.end()) {
        same->second = std::move(value);
    } else {
        m_headers.emplace_back(std::move(key), std::move(value));
    }
}

Bytes WWWRequest::PostData() const { return ToBytes(m_postData); }

std::string WWWRequest::GetStringHeaders() const {
    std::string lines;
    for (const auto& [key, value] : m_headers) lines += key + ": " + value + "\n";
    return lines;
}
