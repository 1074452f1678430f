#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/LayoutNode.h"

class FileSource;
class StyleSheet;

/// Rewrites a layout until no style, template or include is left in it.
class LayoutExpander {
public:
    /// Includes are looked for in `files`, then in the built-in resources.
    explicit LayoutExpander(const FileSource& files);

    void Expand(LayoutNode& node);

private:
    void ExpandChildren(LayoutNode& node);
    const LayoutNode* FindTemplate(const std::string& name) const;
    LayoutNode FillTemplate(const LayoutNode& definition, LayoutNode& use) const;
    LayoutNode ReadInclude(LayoutNode& use);
    bool IsOpen(const std::string& name) const;

    const FileSource& m_files;
    const StyleSheet& m_sheet;
    std::map<std::string, LayoutNode> m_localTemplates;
    /// The files included so far, as they were parsed.
    std::map<std::string, LayoutNode> m_includes;
    /// The templates and files that are being expanded. Inside itself, a template's name means the component.
    std::vector<std::string> m_open;
    size_t m_nodeCount = 0;
};
