#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "base/text/Parse.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"

class Binder;

// How values are written in layouts. Overload `ParseValue` to let fields have a type of your own.
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, std::string& value);
/// Numbers apart by blanks or commas; a single number stands for all components.
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Vec3& value);
bool ParseValue(std::string_view text, Vec4& value);
bool ParseValue(std::string_view text, Color& value);
bool ParseValue(std::string_view text, Rect& value);
/// The centre, then the extents.
bool ParseValue(std::string_view text, Bounds& value);

template <class Number>
requires std::is_arithmetic_v<Number>
bool ParseValue(std::string_view text, Number& value) {
    const auto number = ParseNumber<Number>(text);
    if (number) value = *number;
    return number.has_value();
}

bool IsEnumeratorName(std::string_view text, std::string_view name);

/// An enumeration is written as its number or, when it has a `BOOST_DESCRIBE_ENUM`, as a name in any case.
template <class Enum>
requires std::is_enum_v<Enum>
bool ParseValue(std::string_view text, Enum& value) {
    auto number = ParseNumber<std::underlying_type_t<Enum>>(text);
    if constexpr (boost::describe::has_describe_enumerators<Enum>::value) {
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto each) {
            if (IsEnumeratorName(text, each.name)) number = static_cast<std::underlying_type_t<Enum>>(each.value);
        });
    }
    if (number) value = static_cast<Enum>(*number);
    return number.has_value();
}

/// What can be done to a field of some type without knowing that type. Each kind fills only its own members.
struct FieldType {
    enum class Kind {
        Value,      ///< Anything with a `ParseValue`; `info` tells what.
        Enum,       ///< A value that is an enumeration.
        Object,     ///< `Ref<SceneObject>`
        Component,  ///< `Ref<T>`
        Asset,      ///< `std::shared_ptr<T>`
        Array,      ///< `std::vector<T>` or `Refs<T>`
        List,       ///< `std::deque<T>`
        Record,     ///< A plain struct with a `Bind(Binder&)`.
    };

    Kind kind;
    const std::type_info* info;
    void (*copy)(void* to, const void* from);
    /// Gives the field its type's empty value.
    void (*clear)(void* field);

    // Value and Enum
    bool (*parse)(void* field, std::string_view text);

    // Object and Component
    SceneObject* (*targetObject)(const void* field);
    ::Component* (*targetComponent)(const void* field);
    /// Points at the object, or at its first component of the right type. False when it has none.
    bool (*pointAt)(void* field, SceneObject& object);
    void (*setComponent)(void* field, ::Component& component);

    // Asset
    std::string_view assetKind;
    /// False when the asset is of another kind.
    bool (*setAsset)(void* field, const std::shared_ptr<::Asset>& asset);

    // Array and List
    const FieldType* element;
    size_t (*size)(const void* field);
    void (*resize)(void* field, size_t size);
    void* (*at)(void* field, size_t index);

    // Record
    void (*bind)(void* field, Binder& bind);

    bool IsReference() const { return kind == Kind::Object || kind == Kind::Component; }
    bool IsSequence() const { return kind == Kind::Array || kind == Kind::List; }
    /// Adds an empty element to a sequence and gives its address.
    void* Append(void* field) const {
        resize(field, size(field) + 1);
        return at(field, size(field) - 1);
    }
};

template <class T>
const FieldType& FieldTypeOf();

namespace FieldTypes {

template <class T>
void Describe(FieldType& type, const T*) {
    if constexpr (requires(T record, Binder & bind) { record.Bind(bind); }) {
        type.kind = FieldType::Kind::Record;
        type.bind = [](void* field, Binder& bind) { static_cast<T*>(field)->Bind(bind); };
    } else {
        type.kind = std::is_enum_v<T> ? FieldType::Kind::Enum : FieldType::Kind::Value;
        type.parse = [](void* field, std::string_view text) { return ParseValue(text, *static_cast<T*>(field)); };
    }
}

void Describe(FieldType& type, const Ref<SceneObject>*);

template <class T>
void Describe(FieldType& type, const Ref<T>*) {
    type.kind = FieldType::Kind::Component;
    type.targetComponent = [](const void* field) -> Component* { return static_cast<const Ref<T>*>(field)->Get(); };
    type.targetObject = [](const void* field) -> SceneObject* {
        T* component = static_cast<const Ref<T>*>(field)->Get();
        return component ? &component->Object() : nullptr;
    };
    type.pointAt = [](void* field, SceneObject& object) {
        return static_cast<bool>(*static_cast<Ref<T>*>(field) = object.GetComponent<T>());
    };
    type.setComponent = [](void* field, Component& target) {
        *static_cast<Ref<T>*>(field) = dynamic_cast<T*>(&target);
    };
}

template <class T>
void Describe(FieldType& type, const std::shared_ptr<T>*) {
    type.kind = FieldType::Kind::Asset;
    if constexpr (requires { T::kKind; }) type.assetKind = T::kKind;
    type.setAsset = [](void* field, const std::shared_ptr<Asset>& asset) {
        return (*static_cast<std::shared_ptr<T>*>(field) = std::dynamic_pointer_cast<T>(asset)) != nullptr;
    };
}

template <class Sequence>
void DescribeSequence(FieldType& type, FieldType::Kind kind) {
    type.kind = kind;
    type.element = &FieldTypeOf<typename Sequence::value_type>();
    type.size = [](const void* field) { return static_cast<const Sequence*>(field)->size(); };
    type.resize = [](void* field, size_t size) { static_cast<Sequence*>(field)->resize(size); };
    type.at = [](void* field, size_t index) -> void* { return &static_cast<Sequence*>(field)->at(index); };
}

template <class T>
void Describe(FieldType& type, const std::vector<T>*) {
    DescribeSequence<std::vector<T>>(type, FieldType::Kind::Array);
}

template <class T>
void Describe(FieldType& type, const Refs<T>*) {
    DescribeSequence<Refs<T>>(type, FieldType::Kind::Array);
}

template <class T>
void Describe(FieldType& type, const std::deque<T>*) {
    DescribeSequence<std::deque<T>>(type, FieldType::Kind::List);
}

}  // namespace FieldTypes

template <class T>
const FieldType& FieldTypeOf() {
    static const FieldType type = [] {
        FieldType made{.info = &typeid(T)};
        made.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        made.clear = [](void* field) { *static_cast<T*>(field) = T(); };
        FieldTypes::Describe(made, static_cast<const T*>(nullptr));
        return made;
    }();
    return type;
}
