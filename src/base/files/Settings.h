#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

/// Named values from JSON files; nested objects give dotted keys ("network.passPhrase").
///
/// The shipped file declares every key and its type. An override with another key or type throws an error that names
/// its source and the key, and so does asking for a key that is not there.
class Settings {
public:
    /// The shipped `settings.json`, overridden by the one in `dataFolder` when there is one.
    static Settings Load(const std::filesystem::path& dataFolder = {});
    static Settings FromFile(const std::filesystem::path& defaults);

    void OverrideFromFile(const std::filesystem::path& file);
    /// Overrides one key with a text from the command line or a test.
    void Override(std::string_view key, std::string_view text);

    const std::string& Text(std::string_view key) const;
    double Number(std::string_view key) const;
    int Integer(std::string_view key) const;
    bool Flag(std::string_view key) const;

private:
    using Value = std::variant<std::string, double, bool>;
    using Values = std::map<std::string, Value, std::less<>>;

    static Values Read(const std::filesystem::path& file);
    void Replace(std::string_view source, std::string_view key, Value value);
    template <class T>
    const T& Get(std::string_view key) const;

    Values m_values;
};
