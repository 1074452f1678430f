/*
 * Runs texts and files through the ciphers of the web services, with keys from the settings. Texts
 * leave as Base64 and come back through `FromFormBase64`, so a "+" that a form decoder turned into
 * a blank does no harm. The classes keep only their keys and change nothing after construction.
 */
#include "net/services/ServiceCiphers.h"

#include <pugixml.hpp>

#include "base/files/Files.h"
#include "net/NetError.h"
#include "net/TextEncoding.h"

namespace VornCommon {

const std::string& ServiceSetting(const Settings& settings, std::string_view name) {
    // "aesKey" is looked up as "services.aesKey".
    const std::string key = "services." + std::string(name);
    const std::string& value = settings.Text(key);
    if (value.empty()) throw NetError("The setting " + key + " is not filled in");
    return value;
}

void Vorn_Xts::Decrypt(Bytes& bytes) const {
    // The key repeats: with 3 bytes of key, byte 3 meets key byte 0 again. The remainder needs a
    // key that is not empty, which `ServiceSetting` ensures by throwing.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= m_key[i % m_key.size()];
}

Bytes Vorn_Xts::Read(const std::filesystem::path& file) const {
    auto bytes = ReadFile(file);
    if (!bytes) throw NetError(file.string() + ": cannot be read");
    Decrypt(*bytes);
    return std::move(*bytes);
}

void Vorn_Xts::EncryptFile(const std::filesystem::path& input, const std::filesystem::path& output) const {
    // `Read` has already applied the cipher, so one pass serves both directions. A true value from
    // `WriteFileSafely` means failure.
    if (WriteFileSafely(output, Read(input))) throw NetError(output.string() + ": cannot be written");
}

pugi::xml_document Vorn_Xts::XtsToXml(const std::filesystem::path& file) const {
    pugi::xml_document document;
    // pugixml copies the text, so the temporary string may end with this statement.
    const auto result = document.load_string(DecodeUtf8(Read(file)).c_str());
    if (!result) throw NetError(file.string() + ": " + result.description());
    return document;
}

std::string TS_APIEncryptor::Encrypt(std::string_view text) const {
    Bytes bytes = ToBytes(text);
    // The exclusive or is its own inverse, so `Decrypt` also encrypts.
    m_cipher.Decrypt(bytes);
    return ToBase64(bytes);
}

std::string TS_APIEncryptor::Decrypt(std::string_view base64) const {
    Bytes bytes = FromFormBase64(base64);
    m_cipher.Decrypt(bytes);
    return DecodeUtf8(bytes);
}

PushEncryptor::PushEncryptor(const Settings& settings) : m_key(ToBytes(ServiceSetting(settings, "aesKey"))) {
    const std::string& vector = ServiceSetting(settings, "aesVector");
    // The size is checked before the copy, which would otherwise run past the array or leave part
    // of it unset.
    if (vector.size() != m_vector.size()) throw NetError("The setting services.aesVector must have 16 bytes");
    std::copy(vector.begin(), vector.end(), m_vector.begin());
}

std::string PushEncryptor::Encrypt(std::string_view text) const {
    return ToBase64(CEncryptor::Encrypt(m_key, AsBytes(text), m_vector));
}

std::string PushEncryptor::Decrypt(std::string_view base64) const {
    return DecodeUtf8(CEncryptor::Decrypt(m_key, FromFormBase64(base64), m_vector));
}

}  // namespace VornCommon
