#include "engine/content/LayoutNode.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/content/ContentError.h"

namespace {

constexpr int kDeepest = 64;

class Converter {
public:
    Converter(const std::string& file, std::string_view text) : m_file(file) {
        for (size_t at = 0; at < text.size(); ++at) {
            if (text[at] == '\n') m_lineEnds.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    std::string Place(ptrdiff_t offset) const {
        const auto linesBefore = std::lower_bound(m_lineEnds.begin(), m_lineEnds.end(), offset) - m_lineEnds.begin();
        return fmt::format("{}:{}", m_file, linesBefore + 1);
    }

    LayoutNode Convert(pugi::xml_node source, int depth) const {
        LayoutNode node{.element = source.name(), .place = Place(source.offset_debug())};
        if (source.type() != pugi::node_element) FailAt(node.place, "text belongs in an attribute");
        if (depth > kDeepest) FailAt(node.place, "is nested too deeply");
        for (const auto attribute : source.attributes()) {
            node.attributes.push_back({attribute.name(), attribute.value(), node.place});
        }
        for (const auto child : source.children()) node.children.push_back(Convert(child, depth + 1));
        return node;
    }

private:
    const std::string& m_file;
    std::vector<ptrdiff_t> m_lineEnds;
};

}  // namespace

LayoutNode LayoutNode::Parse(const std::string& file, ByteView bytes) {
    const Converter converter(file, AsText(bytes));
    pugi::xml_document document;
    const auto result = document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) FailAt(converter.Place(result.offset), result.description());
    return converter.Convert(document.document_element(), 0);
}

const LayoutNode::Attribute* LayoutNode::Find(std::string_view name) const {
    const auto found =
        std::find_if(attributes.begin(), attributes.end(), [&](auto& each) { return each.name == name; });
    return found == attributes.end() ? nullptr : &*found;
}

std::string_view LayoutNode::Value(std::string_view name) const {
    const Attribute* attribute = Find(name);
    return attribute ? std::string_view(attribute->value) : "";
}

const LayoutNode::Attribute& LayoutNode::Require(std::string_view name) const {
    const Attribute* attribute = Find(name);
    if (!attribute) FailAt(place, fmt::format("<{}> needs the attribute \"{}\"", element, name));
    return *attribute;
}

void LayoutNode::Set(const Attribute& attribute) {
    const bool isList = attribute.name == "id" || attribute.name == "component" || attribute.name == "absent";
    for (Attribute& each : attributes) {
        if (each.name != attribute.name) continue;
        each = {attribute.name, isList ? attribute.value + " " + each.value : attribute.value, attribute.place};
        return;
    }
    attributes.push_back(attribute);
}

void FailAt(std::string_view place, std::string_view problem) {
    throw ContentError(fmt::format("{}: {}", place, problem));
}
