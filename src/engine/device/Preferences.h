#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/World.h"

/// The player's small settings, kept in the data folder of the world's `UserFolders`.
///
/// Every change is written at once, and a kill during the write loses nothing. A key that is absent, or holds another
/// type or a number out of the type's range, reads as the fallback. A damaged file is moved aside, and what can still
/// be read of it, key by key, is kept.
class Preferences : public Singleton<Preferences> {
public:
    Preferences();
    explicit Preferences(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    int64_t GetLong(std::string_view key, int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// What one key holds.
    using Value = std::variant<int64_t, float, std::string>;

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Load();
    void Save();

    std::filesystem::path m_file;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_isSaved = true;
};
