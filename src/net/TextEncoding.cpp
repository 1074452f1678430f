/*
 * Converts between raw bytes and UTF-8 strings, with UTF-16, Base64 and hex pairs as the outside
 * forms. ICU converts the characters by way of its own UTF-16 string, and OpenSSL does the Base64
 * blocks. The functions share no state, so they can be called in any order.
 */
#include "net/TextEncoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <unicode/unistr.h>

#include "base/text/Text.h"
#include "net/NetError.h"

using namespace std::string_view_literals;

namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

std::string Decode(ByteView bytes, const char* encoding) {
    return ToUtf8(icu::UnicodeString(AsText(bytes).data(), static_cast<int32_t>(bytes.size()), encoding));
}

}  // namespace

std::string DecodeUtf8(ByteView bytes) {
    // Pure ASCII is already valid UTF-8 and is copied as it is. Other input goes through ICU and
    // back, and that round trip is what replaces malformed sequences.
    const bool isAscii = std::all_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return byte < 0x80; });
    return isAscii ? std::string(AsText(bytes)) : ToUtf8(FromUtf8(AsText(bytes)));
}

std::string DecodeUtf16LE(ByteView bytes) { return Decode(bytes, "UTF-16LE"); }

Bytes EncodeUtf16LE(std::string_view text) {
    const icu::UnicodeString units = FromUtf8(text);
    Bytes bytes;
    // The low byte goes first, so U+20AC gives AC 20. A character above U+FFFF is two units here
    // and gives four bytes. No byte order mark is written.
    for (int32_t i = 0; i < units.length(); ++i) {
        bytes.push_back(static_cast<uint8_t>(units[i]));
        bytes.push_back(static_cast<uint8_t>(units[i] >> 8));
    }
    return bytes;
}

std::string DecodeMarkedText(ByteView bytes) {
    // UTF-32LE comes before UTF-16LE, whose mark is the start of its own.
    static constexpr std::pair<std::string_view, const char*> kMarks[] = {
        {"\xEF\xBB\xBF"sv, "UTF-8"}, {"\xFF\xFE\0\0"sv, "UTF-32LE"}, {"\0\0\xFE\xFF"sv, "UTF-32BE"},
        {"\xFF\xFE"sv, "UTF-16LE"},  {"\xFE\xFF"sv, "UTF-16BE"},
    };
    for (const auto& [mark, encoding] : kMarks) {
        if (AsText(bytes).starts_with(mark)) return Decode(bytes.subspan(mark.size()), encoding);
    }
    return DecodeUtf8(bytes);
}

std::string ToBase64(ByteView bytes) {
    // Four characters for each started group of three bytes, plus one for the zero that
    // EVP_EncodeBlock appends: 4 bytes need 8 + 1. The resize to the returned count cuts that zero
    // off.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return " \t\r\n"sv.find(c) != std::string_view::npos; });
    // Counts from the first "=" to the end, and gives 0 without one, because `min` turns npos into
    // the size. In "QQ=A" this is 2, but the last character is no "=", so the text is refused.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    const bool wellFormed = digits.size() % 4 == 0 && padding <= 2 && (padding == 0 || digits.back() == '=');

    Bytes bytes(digits.size() / 4 * 3);
    const int size = static_cast<int>(digits.size());
    // EVP_DecodeBlock decodes padding as zero bytes and counts them, so its result must equal the
    // full size. "QUI=" gives 3 bytes, and the resize below keeps 2.
    if (!wellFormed || EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), size) != std::ssize(bytes)) {
        throw NetError("The text is not valid Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

// The blanks must be turned back first, because `FromBase64` would drop them as white space.
Bytes FromFormBase64(std::string_view text) { return FromBase64(ReplaceAll(text, " ", "+")); }

std::string ToHexPairs(ByteView bytes) { return fmt::format("{:02X}", fmt::join(bytes, "-")); }
