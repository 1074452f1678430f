/*
 * Keeps the settings in a map that is read from a JSON file at construction and written back whole
 * after a change. The setters meet in Set and the getters in Get, which matches the stored type
 * exactly. Load takes values through ValueOf, and turns to Salvage when the text is no JSON
 * object. A failed save is remembered, so that the next Set tries again even with an unchanged
 * value.
 */
#include "engine/device/Preferences.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/files/Files.h"
#include "base/files/StorageWatch.h"
#include "base/files/UserFolders.h"
#include "base/text/Text.h"

namespace {

/// A number that no type of the preferences can hold, such as 1e300 for a float, is left out and reads as its
/// fallback.
std::optional<Preferences::Value> ValueOf(const nlohmann::json& value) {
    // This also holds for unsigned numbers, so 9223372036854775808 needs the check below, or it
    // would wrap to a negative value.
    if (value.is_number_integer()) {
        if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT64_MAX)) return std::nullopt;
        return value.get<int64_t>();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The range is checked before the cast, because converting a double beyond a float's range
        // is undefined.
        if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(number);
    }
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

/// The file is written one key a line, so a line that reads as a key and its value is kept whatever the rest says.
std::map<std::string, Preferences::Value, std::less<>> Salvage(std::string_view text) {
    std::map<std::string, Preferences::Value, std::less<>> values;
    for (std::string_view line : Split(text, "\n")) {
        line = Trim(line);
        if (line.ends_with(',')) line.remove_suffix(1);
        if (!line.starts_with('"')) continue;
        // A line such as "volume": 0.5, loses its comma and gains braces to become a document of
        // its own. Parsing without exceptions gives a discarded value for a broken line, which is
        // no object and is skipped.
        const auto entry = nlohmann::json::parse("{" + std::string(line) + "}", nullptr, false);
        if (!entry.is_object() || entry.size() != 1) continue;
        // When a key occurs twice, the later line wins.
        if (auto value = ValueOf(entry.begin().value())) values.insert_or_assign(entry.begin().key(), *value);
    }
    return values;
}

}  // namespace

Preferences::Preferences() : Preferences(Service<UserFolders>().data / "preferences.json") {}

Preferences::Preferences(std::filesystem::path file) : m_file(std::move(file)) { Load(); }

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = m_values.find(key);
    // There is no conversion between types: an integer 1 read as a float gives the fallback.
    const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int64_t value = Get<int64_t>(key, fallback);
    // The range is checked before narrowing, so 3000000000 gives the fallback and not -1294967296.
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(value) : fallback;
}

int64_t Preferences::GetLong(std::string_view key, int64_t fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

bool Preferences::HasKey(std::string_view key) const { return m_values.contains(key); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
    // Deleting an absent key leaves the file untouched.
    if (m_values.erase(std::string(key)) > 0) Save();
}

void Preferences::DeleteAll() {
    m_values.clear();
    Save();
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = m_values.find(key);
    // An equal value skips the write only if the last save succeeded.
    if (m_isSaved && found != m_values.end() && found->second == value) return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    Save();
}

void Preferences::Load() {
    const std::optional<std::string> text = ReadTextFile(m_file);
    if (!text) return;
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    // An empty file also ends up here, as does valid JSON of another kind, such as an array.
    if (!document.is_object()) {
        m_values = Salvage(*text);
        StorageWatch::Instance().NoteDamaged(m_file);
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (auto kept = ValueOf(value)) m_values.insert_or_assign(key, std::move(*kept));
    }
}

void Preferences::Save() {
    auto document = nlohmann::json::object();
    for (const auto& entry : m_values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    // By default dump throws on text that is not valid UTF-8; here the bad bytes are replaced. The
    // indent puts each key on its own line, which Salvage relies on.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::error_code error = WriteFileSafely(m_file, AsBytes(text), FileAccess::OwnerOnly);
    // Only the first of a run of failures is logged.
    if (error && m_isSaved) Log::Error("Cannot save the preferences to {}: {}", m_file.string(), error.message());
    m_isSaved = !error;
}
