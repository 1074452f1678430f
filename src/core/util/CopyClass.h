#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "base/OrderedMap.h"

// Deep copies of records. A record's fields are values apart from its shared sub-records, so a plain copy would leave
// the two records sharing those; these copies share nothing with their source.
namespace Utility {

template <class T>
T CopyClassRecursive(const T& value);

namespace detail {

template <class T>
struct DeepCopy {
    static T Of(const T& value) {
        if constexpr (boost::describe::has_describe_members<T>::value) {
            T copy = value;
            using Members =
                boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
            boost::mp11::mp_for_each<Members>(
                [&](auto member) { copy.*member.pointer = CopyClassRecursive(value.*member.pointer); });
            return copy;
        } else {
            return value;
        }
    }
};

template <class T>
struct DeepCopy<std::shared_ptr<T>> {
    static std::shared_ptr<T> Of(const std::shared_ptr<T>& value) {
        return value ? std::make_shared<T>(CopyClassRecursive(*value)) : nullptr;
    }
};

template <class T>
struct DeepCopy<std::optional<T>> {
    static std::optional<T> Of(const std::optional<T>& value) {
        return value ? std::optional<T>(CopyClassRecursive(*value)) : std::nullopt;
    }
};

template <class T>
struct DeepCopy<std::vector<T>> {
    static std::vector<T> Of(const std::vector<T>& value) {
        std::vector<T> copy;
        copy.reserve(value.size());
        for (const T& element : value) copy.push_back(CopyClassRecursive(element));
        return copy;
    }
};

template <class Key, class Value>
struct DeepCopy<std::map<Key, Value>> {
    static std::map<Key, Value> Of(const std::map<Key, Value>& value) {
        std::map<Key, Value> copy;
        for (const auto& [key, element] : value) copy.emplace(key, CopyClassRecursive(element));
        return copy;
    }
};

template <class Key, class Value>
struct DeepCopy<OrderedMap<Key, Value>> {
    static OrderedMap<Key, Value> Of(const OrderedMap<Key, Value>& value) {
        OrderedMap<Key, Value> copy;
        for (const auto& [key, element] : value) copy.try_emplace(key, CopyClassRecursive(element));
        return copy;
    }
};

}  // namespace detail

/// A copy that shares no sub-record, list or map with `value`.
template <class T>
T CopyClassRecursive(const T& value) {
    return detail::DeepCopy<T>::Of(value);
}

/// The same, or nothing when the copy cannot be made.
template <class T>
std::optional<T> CopyClass(const T& value) {
    try {
        return CopyClassRecursive(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Utility
