#pragma once

#include "engine/device/FileCredentialStore.h"
#include "engine/device/ProgramName.h"

/// Secrets in the desktop's keyring. Where there is none, or it is locked, they go to the private file: the game never
/// asks for a password and never waits long.
class KeyringCredentialStore final : public CredentialStore {
public:
    /// Each data folder has secrets of its own; the keyring files them under the program's name.
    KeyringCredentialStore(const std::filesystem::path& dataFolder, ProgramName program);

    std::optional<std::string> Read(std::string_view name) override;
    bool Write(std::string_view name, std::string_view secret) override;
    void Erase(std::string_view name) override;

private:
    bool HasKeyring();

    std::string m_folder;
    ProgramName m_program;
    /// The program's own kind of entry, which the keyring's schema calls by this name.
    std::string m_schemaName;
    FileCredentialStore m_file;
    std::optional<bool> m_hasKeyring;
};
