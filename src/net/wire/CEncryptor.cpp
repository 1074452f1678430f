/*
 * Encrypts and decrypts with AES-CBC through OpenSSL. Both directions share `Run`, which reports a
 * failed cipher step as an empty result; the callers turn that into `NetError` with OpenSSL's
 * reason. The text overloads add only the conversions around the byte overloads: pass phrase to
 * UTF-16 key, and ciphertext to and from Base64.
 */
#include "net/wire/CEncryptor.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "net/NetError.h"
#include "net/TextEncoding.h"

namespace {

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const EVP_CIPHER* CipherFor(ByteView key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw NetError(fmt::format("A key of {} bytes does not suit AES", key.size()));
    }
}

// Reads the newest entry of the thread's error queue, then empties the queue so that the entry
// cannot be blamed for a later failure.
std::string TakeCipherError() {
    const char* reason = ERR_reason_error_string(ERR_peek_last_error());
    ERR_clear_error();
    return reason ? reason : "unknown error";
}

std::optional<Bytes> Run(Direction direction, ByteView key, const CEncryptor::InitVector& vector, ByteView input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input encrypt to 32; the extra block leaves room
    // for that.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, key.data(), vector.data(), direction) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        // When decrypting, the final step fails on a partial block or bad padding, which is how a
        // wrong key usually shows.
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

Bytes CEncryptor::Encrypt(ByteView key, ByteView data, const InitVector& vector) {
    if (auto output = Run(kEncrypt, key, vector, data)) return std::move(*output);
    throw NetError("Failed to Encrypt Data: msg=" + TakeCipherError());
}

Bytes CEncryptor::Decrypt(ByteView key, ByteView data, const InitVector& vector) {
    if (auto output = Run(kDecrypt, key, vector, data)) return std::move(*output);
    throw NetError(fmt::format("Failed to Decrypt Data: msg={} data={}", TakeCipherError(), ToHexPairs(data)));
}

// UTF-16 doubles the length, so the phrase must have 8, 12 or 16 code units to make an AES key.
std::string CEncryptor::Encrypt(std::string_view passPhrase, std::string_view text) {
    return text.empty() ? "" : ToBase64(Encrypt(EncodeUtf16LE(passPhrase), AsBytes(text)));
}

std::string CEncryptor::Decrypt(std::string_view passPhrase, std::string_view base64) {
    return base64.empty() ? "" : DecodeUtf8(Decrypt(EncodeUtf16LE(passPhrase), FromFormBase64(base64)));
}

Bytes CEncryptor::RandomBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw NetError(TakeCipherError());
    return bytes;
}
