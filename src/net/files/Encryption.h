#pragma once

#include <optional>
#include <string>

#include "base/Bytes.h"

namespace Encryption {

/// The first entry of an archive without a password; nothing for empty input or an archive without entries.
/// Throws `NetError` on a damaged archive.
std::optional<Bytes> UnzipDataOneFile(ByteView archive);
/// The same for an archive in Base64 whose entry is UTF-16 text; the result is UTF-8.
std::optional<std::string> UnzipDataOneFile(std::string_view base64);

}  // namespace Encryption
