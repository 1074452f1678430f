#pragma once

// The ciphers of the shared web services (push, version check, coupons). The game uses none of those services.

#include <filesystem>
#include <string>

#include "base/files/Settings.h"
#include "net/wire/CEncryptor.h"

namespace pugi {
class xml_document;
}

namespace VornCommon {

/// Keys are settings under "services" that ship empty. Throws `NetError` on one that is not filled in.
const std::string& ServiceSetting(const Settings& settings, std::string_view name);

/// Exclusive or with a repeating key, which both encrypts and decrypts. Failures throw `NetError`.
class Vorn_Xts {
public:
    explicit Vorn_Xts(const Settings& settings) : m_key(ServiceSetting(settings, "xtsKey")) {}

    void Decrypt(Bytes& bytes) const;
    void EncryptFile(const std::filesystem::path& input, const std::filesystem::path& output) const;
    void DecryptFile(const std::filesystem::path& input, const std::filesystem::path& output) const {
        EncryptFile(input, output);
    }
    pugi::xml_document XtsToXml(const std::filesystem::path& file) const;

private:
    Bytes Read(const std::filesystem::path& file) const;

    std::string m_key;
};

/// `Vorn_Xts` between text and Base64.
class TS_APIEncryptor {
public:
    explicit TS_APIEncryptor(const Settings& settings) : m_cipher(settings) {}

    std::string Encrypt(std::string_view text) const;
    std::string Decrypt(std::string_view base64) const;

private:
    Vorn_Xts m_cipher;
};

/// AES between text and Base64. Its key and its initialisation vector are texts of 16 bytes.
class PushEncryptor {
public:
    explicit PushEncryptor(const Settings& settings);

    std::string Encrypt(std::string_view text) const;
    std::string Decrypt(std::string_view base64) const;

private:
    Bytes m_key;
    CEncryptor::InitVector m_vector;
};
using VersionEncryptor = PushEncryptor;

}  // namespace VornCommon
