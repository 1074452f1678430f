#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/World.h"
#include "engine/content/LayoutNode.h"
#include "engine/scene/Math.h"

/// What all layouts share: the colours and styles of `styles.xml`, and the templates in `templates/`.
class StyleSheet : public Singleton<StyleSheet> {
public:
    /// Reads them from the built-in resources.
    StyleSheet();

    /// "#RRGGBB" or a colour's name, either optionally followed by "/" and an opacity: "navy/0.6".
    std::optional<Color> FindColor(std::string_view text) const;
    /// Null when there is none of that name.
    const LayoutNode* FindTemplate(std::string_view name) const;

    /// Replaces the node's `style` by the attributes that its styles give and it does not have itself.
    /// With `withDefault`, the style named like the element comes first.
    void ApplyStyles(LayoutNode& node, bool withDefault) const;

private:
    using Nodes = std::map<std::string, LayoutNode, std::less<>>;

    void Read(const std::string& file, ByteView bytes);
    static void Define(Nodes& nodes, LayoutNode node);

    std::map<std::string, Color, std::less<>> m_colors;
    Nodes m_styles;
    Nodes m_templates;
};
