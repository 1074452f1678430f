#pragma once

#include <array>
#include <string>

#include "base/Bytes.h"

/// AES in CBC mode with PKCS #7 padding. The protocol's initialisation vector is all zeros. Failures throw `NetError`.
namespace CEncryptor {

using InitVector = std::array<uint8_t, 16>;

/// The key has 16, 24 or 32 bytes.
Bytes Encrypt(ByteView key, ByteView data, const InitVector& vector = {});
Bytes Decrypt(ByteView key, ByteView data, const InitVector& vector = {});

/// From text to Base64 and back, keyed with the pass phrase in UTF-16. An empty text stays empty.
std::string Encrypt(std::string_view passPhrase, std::string_view text);
std::string Decrypt(std::string_view passPhrase, std::string_view base64);

/// From a cryptographically secure source.
Bytes RandomBytes(size_t count);

}  // namespace CEncryptor
