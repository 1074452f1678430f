#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/LayoutNode.h"
#include "engine/scene/Binder.h"

class AssetLibrary;
class Prefab;

/// Builds the object tree of one layout file; docs/layouts.md describes the format.
class LayoutLoader {
public:
    /// Assets that the layout names come from `library`.
    explicit LayoutLoader(AssetLibrary& library) : m_library(library) {}

    /// Throws `ContentError`, with file and line, for anything unknown.
    std::shared_ptr<Prefab> Load(const std::string& file, ByteView bytes);

    /// After `Load`: a message for each reference field that the layout neither bound nor declared absent.
    std::vector<std::string> UnboundFields() const;

private:
    using Attribute = LayoutNode::Attribute;

    struct Built {
        SceneObject* object;
        const LayoutNode* node;
    };

    // First the objects and components are made, then their fields are set, so that these can refer to anything.
    void BuildChild(const LayoutNode& node, SceneObject& parent);
    SceneObject& MakeObject(const LayoutNode& node, SceneObject& parent);
    Component& ComponentOf(SceneObject& object, std::string_view type, const std::string& place);

    void Configure(const Built& built);
    void ConfigureWith(const LayoutNode& node, SceneObject& object);
    void ConfigureRecord(const LayoutNode& node, const Binder& members, SceneObject& object);
    bool SetObjectAttribute(const Attribute& attribute, SceneObject& object) const;
    void SetField(const Binder& members, const Attribute& attribute, SceneObject& object);
    void SetValue(const FieldType& type, void* field, const Attribute& attribute, SceneObject& object);
    SceneObject* FindObject(std::string_view name, SceneObject& from) const;
    std::shared_ptr<Asset> FindAsset(std::string_view kind, std::string_view name, SceneObject& from) const;
    void BindId(std::string_view id, const Built& built);
    void Verify(const Built& built) const;

    AssetLibrary& m_library;
    LayoutNode m_document;
    std::shared_ptr<Prefab> m_prefab;
    std::vector<Built> m_built;
    /// The fields that an attribute has set, which ids then leave alone.
    std::set<const void*> m_setFields;
};
