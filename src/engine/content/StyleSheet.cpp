#include "engine/content/StyleSheet.h"

#include <fmt/format.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "engine/content/AssetLibrary.h"

StyleSheet::StyleSheet() {
    const FileSource& files = Resources().Files();
    for (const std::string& file : files.List()) {
        if (file != "styles.xml" && !file.starts_with("templates/")) continue;
        if (const auto bytes = files.Read(file)) Read(file, *bytes);
    }
}

void StyleSheet::Read(const std::string& file, ByteView bytes) {
    for (LayoutNode& node : LayoutNode::Parse(file, bytes).children) {
        if (node.element == "Color") {
            const auto color = FindColor(node.Require("value").value);
            if (!color) FailAt(node.place, "this is not a colour");
            m_colors[node.Require("name").value] = *color;
        } else if (node.element == "Style") {
            ApplyStyles(node, false);
            Define(m_styles, std::move(node));
        } else if (node.element == "Template") {
            Define(m_templates, std::move(node));
        } else {
            FailAt(node.place, fmt::format("expected <Color>, <Style> or <Template>, not <{}>", node.element));
        }
    }
}

void StyleSheet::Define(Nodes& nodes, LayoutNode node) {
    const std::string name = node.Require("name").value;
    if (nodes.contains(name))
        FailAt(node.place, fmt::format("\"{}\" is already defined at {}", name, nodes[name].place));
    nodes[name] = std::move(node);
}

std::optional<Color> StyleSheet::FindColor(std::string_view text) const {
    const auto pieces = Split(text, "/");
    const auto named = m_colors.find(pieces[0]);
    const auto color = named != m_colors.end() ? named->second : Color::Parse(pieces[0]);
    if (!color || pieces.size() == 1) return color;
    const auto alpha = ParseNumber<float>(pieces[1]);
    return alpha && pieces.size() == 2 ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

const LayoutNode* StyleSheet::FindTemplate(std::string_view name) const {
    const auto found = m_templates.find(name);
    return found == m_templates.end() ? nullptr : &found->second;
}

void StyleSheet::ApplyStyles(LayoutNode& node, bool withDefault) const {
    auto names = SplitWords(node.Value("style"));
    if (withDefault && m_styles.contains(node.element)) names.insert(names.begin(), node.element);

    LayoutNode styled;
    for (const std::string_view name : names) {
        const auto style = m_styles.find(name);
        if (style == m_styles.end()) FailAt(node.Require("style").place, fmt::format("unknown style \"{}\"", name));
        for (const auto& attribute : style->second.attributes) {
            if (attribute.name != "name") styled.Set({attribute.name, attribute.value, node.place});
        }
    }
    for (const auto& attribute : node.attributes) {
        if (attribute.name != "style") styled.Set(attribute);
    }
    node.attributes = std::move(styled.attributes);
}
