#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"

/// An XML element that remembers where it was written.
struct LayoutNode {
    struct Attribute {
        std::string name;
        std::string value;
        /// "file:line"
        std::string place;
    };

    /// The root element of a file. Throws `ContentError`.
    static LayoutNode Parse(const std::string& file, ByteView bytes);

    /// Null when there is none of that name.
    const Attribute* Find(std::string_view name) const;
    /// Empty when there is none of that name.
    std::string_view Value(std::string_view name) const;
    /// Throws when there is none of that name.
    const Attribute& Require(std::string_view name) const;
    /// Replaces the attribute of the same name; the lists `id`, `component` and `absent` grow instead.
    void Set(const Attribute& attribute);

    std::string element;
    std::vector<Attribute> attributes;
    std::vector<LayoutNode> children;
    std::string place;
    /// Styles, templates and includes have been applied to it and to all below it.
    bool expanded = false;
};

/// Throws a `ContentError` that begins with the place.
[[noreturn]] void FailAt(std::string_view place, std::string_view problem);
