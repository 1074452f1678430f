#pragma once

#include <string>

#include "base/Bytes.h"

/// Malformed sequences become U+FFFD.
std::string DecodeUtf8(ByteView bytes);
std::string DecodeUtf16LE(ByteView bytes);
Bytes EncodeUtf16LE(std::string_view text);
/// UTF-8, or the encoding that a byte order mark names; the mark is removed.
std::string DecodeMarkedText(ByteView bytes);

std::string ToBase64(ByteView bytes);
/// Skips white space; throws `NetError` on anything else that does not belong.
Bytes FromBase64(std::string_view text);
/// The same for a text that came through a form decoder, which turns "+" into a blank.
Bytes FromFormBase64(std::string_view text);

/// "0A-FF-31"
std::string ToHexPairs(ByteView bytes);
