/*
 * Expands a parsed layout in place, depth first. `Expand` first finishes the children of a node,
 * then applies styles, and then, if the node is a template use or an include, puts the filled or
 * parsed root in its place and expands that in turn. Names on the `m_open` stack are being
 * expanded at the moment, which is what stops a template or file from unfolding within itself
 * forever.
 */
#include "engine/content/LayoutExpander.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/content/StyleSheet.h"

namespace {

using Attribute = LayoutNode::Attribute;

constexpr size_t kMostNodes = 100'000;

/// These describe the object that they stand in, rather than adding one.
bool DescribesParent(const LayoutNode& node) {
    return node.element == "With" || node.element == "Set" || node.element == "Clip";
}

// Reads an attribute and removes it, so that it is not carried on to the node's replacement. Empty
// when it is missing.
std::string TakeAttribute(LayoutNode& node, std::string_view name) {
    std::string value(node.Value(name));
    std::erase_if(node.attributes, [name](const Attribute& each) { return each.name == name; });
    return value;
}

/// Fills in "$name" and "${name}". False when the value is one parameter, and that is empty.
bool Substitute(Attribute& attribute, const LayoutNode& arguments) {
    std::string& text = attribute.value;
    for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        // In "${w}px" the name runs from index 2 to 3, and four characters are replaced, both
        // braces among them. A "$" at the very end reads the string's terminating null, gives an
        // empty name and fails below.
        const size_t braces = text[at + 1] == '{' ? 1 : 0;
        const size_t first = at + 1 + braces;
        size_t end = first;
        while (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_') ++end;
        const std::string name = text.substr(first, end - first);
        const Attribute* argument = arguments.Find(name);
        if (!argument) FailAt(attribute.place, fmt::format("the template has no parameter \"{}\"", name));

        text.replace(at, end + braces - at, argument->value);
        // The caller then drops the attribute, as if it had not been written.
        if (text.empty()) return false;
        // An error in the value is now reported where the argument was written, not inside the
        // template.
        attribute.place = argument->place;
        // Steps over the inserted text, so a "$" within an argument is not filled in again.
        at += argument->value.size();
    }
    return true;
}

/// Fills in a node's parameters. False when its `if` or `unless` leaves it out.
bool FillAttributes(LayoutNode& node, const LayoutNode& arguments) {
    // Noted before filling, since an `if` whose parameter is empty is dropped by `Substitute`.
    // Without this note the node would seem to have no condition and would stay.
    const bool conditional = node.Find("if") != nullptr;
    std::vector<Attribute> filled;
    for (Attribute& attribute : node.attributes) {
        if (Substitute(attribute, arguments)) filled.push_back(std::move(attribute));
    }
    node.attributes = std::move(filled);
    const auto holds = [&](std::string_view condition) {
        const std::string value = TakeAttribute(node, condition);
        return !value.empty() && value != "false";
    };
    return (!conditional || holds("if")) && !holds("unless");
}

/// Fills the template's elements below `node`, and moves `content` into their slots.
void FillChildren(LayoutNode& node, const LayoutNode& arguments, std::vector<LayoutNode>& content) {
    // The list is emptied and rebuilt, so content moved into a slot is not visited by this loop
    // and its "$" signs are not filled with this template's arguments.
    for (LayoutNode& child : std::exchange(node.children, {})) {
        if (!FillAttributes(child, arguments)) continue;
        if (child.element != "Slot") {
            FillChildren(child, arguments, content);
            node.children.push_back(std::move(child));
            continue;
        }
        // The first slot with a matching name takes all that fits, and a later one of the same
        // name gets nothing. What does not fit goes back to `content` in its old order.
        for (LayoutNode& each : std::exchange(content, {})) {
            const bool fits = !DescribesParent(each) && each.Value("slot") == child.Value("name");
            if (fits) TakeAttribute(each, "slot");
            (fits ? node.children : content).push_back(std::move(each));
        }
    }
}

}  // namespace

LayoutExpander::LayoutExpander(const FileSource& files) : m_files(files), m_sheet(StyleSheet::Instance()) {}

void LayoutExpander::Expand(LayoutNode& node) {
    // Content that was expanded as part of a use comes by again inside the template's root, and
    // must not be styled and counted twice. A clip's inside is left for `ReadClip`.
    if (node.expanded || node.element == "Clip") return;
    // Bounds growth that is not a cycle: when each template uses the next one twice, 17 levels
    // already make 131,072 elements at the bottom.
    if (++m_nodeCount > kMostNodes) FailAt(node.place, "the layout is too large");
    ExpandChildren(node);
    m_sheet.ApplyStyles(node, !IsOpen(node.element));
    node.expanded = true;

    const LayoutNode* definition = FindTemplate(node.element);
    if (!definition && node.element != "Include") return;
    const std::string name = definition ? node.element : node.Require("src").value;
    // Only an include can fail here, since `FindTemplate` does not return a template that is open.
    if (IsOpen(name)) FailAt(node.place, fmt::format("{} includes itself", name));

    // What is left on the use afterwards goes to the root of what it stands for.
    LayoutNode root = definition ? FillTemplate(*definition, node) : ReadInclude(node);
    // Attributes on the use override those of the root, and children that found no slot are added
    // after its own.
    for (const Attribute& attribute : node.attributes) root.Set(attribute);
    std::move(node.children.begin(), node.children.end(), std::back_inserter(root.children));
    root.place = node.place;
    m_open.push_back(name);
    Expand(root);
    m_open.pop_back();
    node = std::move(root);
}

void LayoutExpander::ExpandChildren(LayoutNode& node) {
    for (LayoutNode& child : std::exchange(node.children, {})) {
        if (child.element == "Template") {
            // The definition leaves the tree. It is known from here on for the rest of the
            // document, so it must stand before its first use; a later one of the same name
            // replaces it.
            m_localTemplates[child.Require("name").value] = child;
        } else {
            Expand(node.children.emplace_back(std::move(child)));
        }
    }
}

const LayoutNode* LayoutExpander::FindTemplate(const std::string& name) const {
    if (IsOpen(name)) return nullptr;
    const auto local = m_localTemplates.find(name);
    return local != m_localTemplates.end() ? &local->second : m_sheet.FindTemplate(name);
}

LayoutNode LayoutExpander::FillTemplate(const LayoutNode& definition, LayoutNode& use) const {
    if (definition.children.size() != 1) FailAt(definition.place, "a template holds exactly one element");
    LayoutNode arguments;
    for (const Attribute& parameter : definition.attributes) {
        if (parameter.name == "name") continue;
        const Attribute* given = use.Find(parameter.name);
        // Copied before the attribute is taken off the use. A parameter's value in the definition
        // is its default.
        arguments.attributes.push_back(given ? *given : parameter);
        TakeAttribute(use, parameter.name);
    }
    LayoutNode root = definition.children.front();
    FillAttributes(root, arguments);
    FillChildren(root, arguments, use.children);
    return root;
}

// A part that a layout includes several times, as a list's slots, is read and parsed once; each include gets a copy.
LayoutNode LayoutExpander::ReadInclude(LayoutNode& use) {
    // Taken off, so that the root does not receive it as an attribute.
    std::string file = TakeAttribute(use, "src");
    if (!file.ends_with(".xml")) file += ".xml";
    if (const auto read = m_includes.find(file); read != m_includes.end()) return read->second;
    auto bytes = m_files.Read(file);
    if (!bytes) bytes = Resources().Files().Read(file);
    if (!bytes) FailAt(use.place, fmt::format("there is no {}", file));
    return m_includes.emplace(file, LayoutNode::Parse(file, *bytes)).first->second;
}

bool LayoutExpander::IsOpen(const std::string& name) const {
    return std::find(m_open.begin(), m_open.end(), name) != m_open.end();
}
