/*
 * Converts values to JSON text and back, choosing a branch by the type at compile time.
 * `Serialize` builds the text directly, while `Deserialize` parses a text and lets `Read` fill the
 * value; both directions recurse into elements and fields. Their branches mirror each other, so a
 * new kind of type needs one in both. The order of the branches counts, since a type takes the
 * first that fits.
 */
#pragma once

// Described structs as JSON. Heavy to compile: include it in source files only.

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "base/time/DateTime.h"

namespace JsonConvert {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;
template <class T>
concept Pair = requires(T pair) {
    pair.second;
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
// Elements must be constructible without arguments, because `Read` appends an empty one and then
// fills it.
template <class T>
concept List = requires(T list) {
    list.emplace_back();
};
// Private and protected fields are included, but inherited ones are not, as that needs a further
// modifier.
template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_any_access>;

/// Texts are written as they are, without escaping.
template <class T>
std::string Serialize(const T& value) {
    std::vector<std::string> parts;
    if constexpr (std::is_same_v<T, std::string>) {
        return '"' + value + '"';
    } else if constexpr (std::is_arithmetic_v<T>) {
        return fmt::format("{}", value);
    } else if constexpr (std::is_enum_v<T>) {
        return Serialize(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        // The ticks are padded to seven digits, so that a remainder of 25 becomes ".0000025" and
        // not ".25".
        return fmt::format("\"{}.{:07}\"", ReplaceAll(value.ToString(), " ", "T"),
                           value.Ticks() % TimeSpan::kTicksPerSecond);
    } else if constexpr (Pair<T>) {
        return fmt::format(R"({{"Key":{},"Value":{}}})", Serialize(value.first), Serialize(value.second));
    } else if constexpr (List<T>) {
        for (const auto& element : value) parts.push_back(Serialize(element));
        return fmt::format("[{}]", fmt::join(parts, ","));
    } else if constexpr (Map<T>) {
        for (const auto& [key, element] : value) {
            const std::string name = Serialize(key);
            // A JSON name must be a text. The number 5 serializes to 5 and is quoted in a second
            // pass, while a text key already has its quotes.
            parts.push_back((name.starts_with('"') ? name : Serialize(name)) + ":" + Serialize(element));
        }
    } else if constexpr (Described<T>) {
        boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
            parts.push_back(fmt::format("\"{}\":{}", field.name, Serialize(value.*field.pointer)));
        });
    } else {
        // What is left is an optional or a pointer. An empty one becomes null, which `Read` skips.
        return value ? Serialize(*value) : "null";
    }
    return fmt::format("{{{}}}", fmt::join(parts, ","));
}

template <class T>
void Read(const nlohmann::ordered_json& json, T& value) {
    // Null leaves the value as it is, so a default survives it.
    if (json.is_null()) return;
    if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
        json.get_to(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        const auto parts = Split(json.get_ref<const std::string&>(), ".");
        // The digits after the dot become a fraction: "5000000" is read as 0.5 seconds. `value()`
        // throws on a part that does not parse.
        const double fraction = parts.size() > 1 ? ParseNumber<double>("0." + std::string(parts[1])).value() : 0;
        value = DateTime::Parse(parts[0]).value().AddSeconds(fraction);
    } else if constexpr (Pair<T>) {
        Read(json.at("Key"), value.first);
        Read(json.at("Value"), value.second);
    } else if constexpr (List<T>) {
        // Elements are appended, so a list that already has some keeps them.
        for (const auto& element : json) Read(element, value.emplace_back());
    } else if constexpr (Map<T>) {
        for (const auto& [name, element] : json.items()) {
            typename T::key_type key{};
            // Undoes the quoting of `Serialize`: for a number or enum key the name "5" is parsed
            // to 5, while a text key is taken as it stands.
            Read(std::is_scalar_v<decltype(key)> ? nlohmann::ordered_json::parse(name) : nlohmann::ordered_json(name),
                 key);
            Read(element, value[key]);
        }
    } else if constexpr (Described<T>) {
        boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
            // Names in the JSON that match no field are ignored.
            if (json.contains(field.name)) Read(json[field.name], value.*field.pointer);
        });
    } else if constexpr (requires { value.emplace(); }) {
        Read(json, value.emplace());
    } else {
        // The pointer gets a fresh object before that is filled, so the only pointer type that
        // fits here is `std::shared_ptr`.
        Read(json, *(value = std::make_shared<typename T::element_type>()));
    }
}

/// Fields that the text lacks keep their defaults. Throws on a text that does not fit `T`.
template <class T>
T Deserialize(std::string_view text) {
    T value{};
    Read(nlohmann::ordered_json::parse(text), value);
    return value;
}

}  // namespace JsonConvert
