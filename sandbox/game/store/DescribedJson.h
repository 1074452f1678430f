#pragma once

// For sources only: it brings in the JSON library, which is slow to parse.

#include <boost/describe/class.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

namespace sandbox {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

/// An object with one key for each described member.
template <Described T>
void to_json(nlohmann::json& json, const T& value) {
    json = nlohmann::json::object();
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
        [&](auto member) { json[member.name] = value.*member.pointer; });
}

/// A member whose key is absent, as in what an older sandbox stored, keeps its default.
template <Described T>
void from_json(const nlohmann::json& json, T& value) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto member) {
        if (const auto found = json.find(member.name); found != json.end()) found->get_to(value.*member.pointer);
    });
}

}  // namespace sandbox
