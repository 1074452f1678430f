#pragma once

#include <filesystem>

#include "engine/device/CredentialStore.h"

/// Secrets in a file that only the user can read.
class FileCredentialStore final : public CredentialStore {
public:
    explicit FileCredentialStore(const std::filesystem::path& dataFolder);

    std::optional<std::string> Read(std::string_view name) override;
    bool Write(std::string_view name, std::string_view secret) override;
    void Erase(std::string_view name) override;

private:
    std::filesystem::path m_file;
};
