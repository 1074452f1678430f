/*
 * Encrypts or decrypts a whole buffer in one pass through OpenSSL, both public calls sharing one
 * routine that differs only by direction. Each call makes and frees its own cipher context.
 */
#include "net/wire/TripleDes.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace {

// The values are those that `EVP_CipherInit_ex` takes for its direction.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

std::optional<Bytes> Run(Direction direction, ByteView key, ByteView vector, ByteView input) {
    if (key.size() != TripleDes::kKeySize || vector.size() != TripleDes::kVectorSize) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding makes the encrypted output up to one block longer than the input.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, key.data(), vector.data(), direction) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        // A wrong key or damaged data leaves its reason behind, which must not reach the next caller.
        ERR_clear_error();
        return std::nullopt;
    }
    // Cuts the spare room off: 16 bytes encrypt to a body of 16 and a tail of 8, all padding.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::optional<Bytes> TripleDes::Encrypt(ByteView key, ByteView vector, ByteView data) {
    return Run(kEncrypt, key, vector, data);
}

std::optional<Bytes> TripleDes::Decrypt(ByteView key, ByteView vector, ByteView data) {
    return Run(kDecrypt, key, vector, data);
}
