#pragma once

#include <optional>

#include "base/Bytes.h"

/// Triple DES in CBC mode with PKCS #7 padding, for the few texts that are kept hidden on the device.
namespace TripleDes {

constexpr size_t kKeySize = 24;
constexpr size_t kVectorSize = 8;

/// Nothing when the key or the vector has the wrong size, or the data does not decrypt.
std::optional<Bytes> Encrypt(ByteView key, ByteView vector, ByteView data);
std::optional<Bytes> Decrypt(ByteView key, ByteView vector, ByteView data);

}  // namespace TripleDes
