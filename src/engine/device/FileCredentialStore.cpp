#include "engine/device/FileCredentialStore.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/files/Files.h"
#include "base/files/StorageWatch.h"

namespace {

nlohmann::json Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadTextFile(file);
    if (!text) return nlohmann::json::object();
    auto secrets = nlohmann::json::parse(*text, nullptr, false);
    if (secrets.is_object()) return secrets;
    // Kept for whoever can mend it by hand, rather than covered by the next write.
    StorageWatch::Instance().NoteDamaged(file);
    return nlohmann::json::object();
}

bool Save(const std::filesystem::path& file, const nlohmann::json& secrets) {
    const std::string text = secrets.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::error_code error = WriteFileSafely(file, AsBytes(text), FileAccess::OwnerOnly, FileDurability::Flushed);
    if (error) Log::Error("Cannot save the credentials to {}: {}", file.string(), error.message());
    return !error;
}

}  // namespace

FileCredentialStore::FileCredentialStore(const std::filesystem::path& dataFolder)
    : m_file(dataFolder / "credentials.json") {}

std::optional<std::string> FileCredentialStore::Read(std::string_view name) {
    const nlohmann::json secrets = Load(m_file);
    const auto found = secrets.find(name);
    if (found == secrets.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

bool FileCredentialStore::Write(std::string_view name, std::string_view secret) {
    nlohmann::json secrets = Load(m_file);
    secrets[std::string(name)] = secret;
    return Save(m_file, secrets);
}

void FileCredentialStore::Erase(std::string_view name) {
    nlohmann::json secrets = Load(m_file);
    if (secrets.erase(std::string(name)) > 0) Save(m_file, secrets);
}
