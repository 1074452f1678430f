#pragma once

#include <filesystem>
#include <string>

#include "base/Bytes.h"
#include "base/OrderedMap.h"

/// Reads and writes password-protected archives, such as the reference tables'. Failures give false, never a throw.
class CFileCompressor {
public:
    /// The setting that holds the password, shared with the packer.
    static constexpr std::string_view kPasswordSetting = "network.archivePassword";

    /// From an entry's name without its extension to its text in UTF-8, in archive order.
    using Texts = OrderedMap<std::string, std::string>;

    explicit CFileCompressor(std::string password) : m_password(std::move(password)) {}

    /// The same, with each entry's bytes as they are, for a reader that decodes only what needs it.
    using Contents = OrderedMap<std::string, Bytes>;

    /// Two entries with one key fail. After a failure `texts` holds what was read before it.
    bool ExtractToDataStrings(ByteView archive, Texts& texts) const;
    bool ExtractToDataBytes(ByteView archive, Contents& contents) const;
    bool ExtractToDataStrings(const std::filesystem::path& archiveFile, Texts& texts) const;

    /// These two delete the archive once it is extracted, and fail on a name that would leave `folder`.
    bool ExtractToTextFiles(const std::filesystem::path& archiveFile, const std::filesystem::path& folder) const;
    bool ExtractToFiles(const std::filesystem::path& archiveFile, const std::filesystem::path& folder) const;

    /// Archives the tables, schemas and server build files that lie directly in `folder`.
    bool CompressFiles(const std::filesystem::path& folder, const std::filesystem::path& archiveFile) const;

private:
    std::string m_password;
};
