/*
 * Turns JSON files into one flat map from dotted key to text, number or flag, and hands the values
 * out by type. The first file read decides which keys exist and what type each one has. Later
 * values, from a second file or as single texts, pass through Replace, which refuses an unknown
 * key or a change of type. Every failure is thrown as a runtime_error.
 */
#include "base/files/Settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/files/Files.h"
#include "base/text/Parse.h"
#include "base/text/Rounding.h"

namespace {

constexpr std::string_view kFileName = "settings.json";
// Indexed by the variant index of Value, so the order must stay that of its alternatives: text,
// double, bool.
constexpr std::array kTypeNames{"a text", "a number", "true or false"};

[[noreturn]] void Fail(std::string_view source, std::string_view key, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: \"{}\" {}", source, key, problem));
}

// Carries the path so far in `prefix`: {"a": {"b": 1}} recurses with "a." and stores 1.0 under
// "a.b". An empty object adds no key; null and arrays are refused.
template <class Values>
void Flatten(const std::string& file, const nlohmann::json& object, const std::string& prefix, Values& values) {
    for (const auto& [name, value] : object.items()) {
        const std::string key = prefix + name;
        if (value.is_object()) {
            Flatten(file, value, key + ".", values);
        } else if (value.is_string()) {
            values[key] = value.template get<std::string>();
        } else if (value.is_number()) {
            // Whole numbers become doubles too, so 3 and 3.0 count as the same type when one
            // overrides the other.
            values[key] = value.template get<double>();
        } else if (value.is_boolean()) {
            values[key] = value.template get<bool>();
        } else {
            Fail(file, key, "must be a text, a number, true or false");
        }
    }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& dataFolder) {
    Settings settings = FromFile(ContentFolder() / kFileName);
    const auto overrides = dataFolder / kFileName;
    // An empty folder joined with the name would give a relative path and pick up a file from the
    // working directory.
    if (!dataFolder.empty() && std::filesystem::exists(overrides)) settings.OverrideFromFile(overrides);
    return settings;
}

Settings Settings::FromFile(const std::filesystem::path& defaults) {
    Settings settings;
    settings.m_values = Read(defaults);
    return settings;
}

Settings::Values Settings::Read(const std::filesystem::path& file) {
    const auto text = ReadTextFile(file);
    if (!text) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes the text, which may be a pass phrase.
        const auto read = std::string_view(*text).substr(0, error.byte);
        const auto line = 1 + std::count(read.begin(), read.end(), '\n');
        throw std::runtime_error(fmt::format("{}:{}: this is not valid JSON", file.string(), line));
    } catch (const nlohmann::json::exception&) {
        // parse_error derives from this exception and so must be caught first. What is left here
        // is a number out of range, such as 1e999.
        throw std::runtime_error(fmt::format("{}: holds a number too large to read", file.string()));
    }
    if (!document.is_object()) throw std::runtime_error(fmt::format("{}: must hold a JSON object", file.string()));
    Values values;
    Flatten(file.string(), document, "", values);
    return values;
}

void Settings::OverrideFromFile(const std::filesystem::path& file) {
    // Read finishes before the first Replace, so a file that does not parse changes nothing.
    for (auto& [key, value] : Read(file)) Replace(file.string(), key, std::move(value));
}

void Settings::Override(std::string_view key, std::string_view text) {
    Value value = std::string(text);
    // The text is converted only when the key holds another type: "5" stays a text for a text key
    // and becomes 5.0 for a number key. What fits neither a number nor a flag stays a text, and
    // Replace then reports the type that was expected.
    if (const auto found = m_values.find(key); found != m_values.end() && found->second.index() != value.index()) {
        if (const auto number = ParseNumber<double>(text)) value = *number;
        if (text == "true" || text == "false") value = text == "true";
    }
    Replace("command line", key, std::move(value));
}

void Settings::Replace(std::string_view source, std::string_view key, Value value) {
    const auto found = m_values.find(key);
    if (found == m_values.end()) Fail(source, key, "is not a setting");
    // Since an override never changes the index, a getter that suits a key after loading suits it
    // after every override.
    const size_t type = found->second.index();
    if (type != value.index()) Fail(source, key, fmt::format("must be {}", kTypeNames[type]));
    found->second = std::move(value);
}

template <class T>
const T& Settings::Get(std::string_view key) const {
    // A missing key and a wrong type both end as a null pointer. The reference returned is to the
    // stored value, so a later override of that key shows through it.
    const auto found = m_values.find(key);
    const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    if (!value) Fail(kFileName, key, "is missing or of another type");
    return *value;
}

const std::string& Settings::Text(std::string_view key) const { return Get<std::string>(key); }

double Settings::Number(std::string_view key) const { return Get<double>(key); }

// 2.9 gives 2 and -2.9 gives -2; numbers beyond the range of int stop at its ends.
int Settings::Integer(std::string_view key) const { return Truncate(Number(key)); }

bool Settings::Flag(std::string_view key) const { return Get<bool>(key); }
