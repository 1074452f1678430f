#pragma once

#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldType.h"

struct BoundField {
    std::string_view name;
    void* address;
    const FieldType* type;
    /// A layout must bind this reference or declare it absent.
    bool required;
};

/// Collects the fields and methods that a component offers by name: to layouts, to copying, to clips and to scripts.
///
///     void Panel::Bind(Binder& bind) {
///         Base::Bind(bind);
///         bind(FIELD(m_title), FIELD(m_stars), METHOD(OnSoundCue));
///     }
class Binder {
public:
    Binder() = default;
    explicit Binder(Component& component) { component.Bind(*this); }

    template <class... Members>
    void operator()(Members&&... members) {
        (Add(std::forward<Members>(members)), ...);
    }

    /// An optional field under a name of its own, such as a widget's attribute. `name` must be a literal.
    template <class T>
    void Field(std::string_view name, T& value) {
        Add(BoundField{name, &value, &FieldTypeOf<T>(), false});
    }

    const std::vector<BoundField>& Fields() const { return m_fields; }
    const std::vector<NamedMethod>& Methods() const { return m_methods; }

    const BoundField* FindField(std::string_view name) const {
        for (const BoundField& field : m_fields) {
            if (field.name == name) return &field;
        }
        return nullptr;
    }

private:
    void Add(BoundField field) { m_fields.push_back(field); }
    void Add(NamedMethod method) { m_methods.push_back(std::move(method)); }

    std::vector<BoundField> m_fields;
    std::vector<NamedMethod> m_methods;
};

template <class Owner, class Class, class Result>
NamedMethod NameMethod(std::string_view name, Owner* owner, Result (Class::*method)()) {
    return {name, {owner, [owner, method] { (owner->*method)(); }}};
}

template <class Owner, class Class, class Result, class Parameter>
NamedMethod NameMethod(std::string_view name, Owner* owner, Result (Class::*method)(Parameter)) {
    const auto call = [owner, method](std::string_view text) {
        std::remove_cvref_t<Parameter> argument{};
        if (ParseValue(text, argument)) (owner->*method)(argument);
    };
    return {name, {owner, call}};
}

/// A data member under its own name.
#define FIELD(member) \
    BoundField { #member, &member, &FieldTypeOf < decltype(member)>(), true }

/// A method of this class with no parameter or one, under its own name.
#define METHOD(method) NameMethod(#method, this, &std::remove_pointer_t<decltype(this)>::method)
