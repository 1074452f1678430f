#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/World.h"

/// The player's small settings, kept in the data folder of the world's `UserFolders`.
///
/// Every change is written at once, and a kill during the write loses nothing. A key that is absent, or holds another
/// type, reads as the fallback.
class Preferences : public Singleton<Preferences> {
public:
    Preferences();
    explicit Preferences(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Load();
    void Save();

    std::filesystem::path m_file;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_isSaved = true;
};
