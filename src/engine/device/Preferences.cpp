#include "engine/device/Preferences.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/files/Files.h"
#include "base/files/UserFolders.h"

Preferences::Preferences() : Preferences(Service<UserFolders>().data / "preferences.json") {}

Preferences::Preferences(std::filesystem::path file) : m_file(std::move(file)) { Load(); }

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = m_values.find(key);
    const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

bool Preferences::HasKey(std::string_view key) const { return m_values.contains(key); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
    if (m_values.erase(std::string(key)) > 0) Save();
}

void Preferences::DeleteAll() {
    m_values.clear();
    Save();
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = m_values.find(key);
    if (m_isSaved && found != m_values.end() && found->second == value) return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    Save();
}

void Preferences::Load() {
    const std::optional<std::string> text = ReadTextFile(m_file);
    if (!text) return;
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        Log::Warning("{} is damaged; starting with no preferences", m_file.string());
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) m_values[key] = value.get<int>();
        if (value.is_number_float()) m_values[key] = value.get<float>();
        if (value.is_string()) m_values[key] = value.get<std::string>();
    }
}

void Preferences::Save() {
    auto document = nlohmann::json::object();
    for (const auto& entry : m_values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::error_code error = WriteFileSafely(m_file, AsBytes(text), FileAccess::OwnerOnly);
    if (error && m_isSaved) Log::Error("Cannot save the preferences to {}: {}", m_file.string(), error.message());
    m_isSaved = !error;
}
