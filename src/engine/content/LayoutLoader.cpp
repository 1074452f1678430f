/*
 * Builds a tree of objects from a layout file and returns it as a prefab. `Load` expands the
 * document and then goes over it in separate passes: create every object and component, set the
 * values, bind ids to fields, and let components check themselves. Each pass needs the one before
 * it to be complete. `m_built` links the objects to their nodes for the later passes, and
 * `m_setFields` tells the binding pass which fields an attribute has already filled.
 */
#include "engine/content/LayoutLoader.h"

#include <fmt/format.h>

#include "base/text/Text.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/ClipReader.h"
#include "engine/content/LayoutChecked.h"
#include "engine/content/LayoutExpander.h"
#include "engine/content/StyleSheet.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayerNames.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

namespace {

using Attribute = LayoutNode::Attribute;

// Compares whole words, so "At" is not found in a list that merely holds "Attach".
bool HasWord(std::string_view list, std::string_view word) {
    const auto words = SplitWords(list);
    return std::find(words.begin(), words.end(), word) != words.end();
}

/// The fields of all of an object's components; where two share a name, the earlier component's is found.
Binder MembersOf(const SceneObject& object) {
    Binder members;
    for (const auto& component : object.Components()) component->Bind(members);
    return members;
}

// A sequence is judged by its elements.
bool HoldsReferences(const FieldType& type) { return (type.IsSequence() ? *type.element : type).IsReference(); }

[[noreturn]] void FailValue(const Attribute& attribute, std::string_view problem) {
    FailAt(attribute.place, fmt::format("{}=\"{}\": {}", attribute.name, attribute.value, problem));
}

template <class T>
T Parsed(const Attribute& attribute) {
    T value{};
    if (!ParseValue(attribute.value, value)) FailValue(attribute, "bad value");
    return value;
}

/// Three numbers, or two with the given z.
Vec3 ParsedPoint(const Attribute& attribute, float z) {
    return SplitWords(attribute.value).size() == 2 ? Vec3(Parsed<Vec2>(attribute), z) : Parsed<Vec3>(attribute);
}

}  // namespace

std::shared_ptr<Prefab> LayoutLoader::Load(const std::string& file, ByteView bytes) {
    m_document = LayoutNode::Parse(file, bytes);
    // Must come before building, because `m_built` keeps pointers to the nodes of this document.
    LayoutExpander(m_library.Files()).Expand(m_document);
    // The root is named after its file: "menus/main.xml" gives "main".
    m_document.Set({"name", std::filesystem::path(file).stem(), m_document.place});

    BuildChild(m_document, Scene::Instance().Shelf());
    // Values wait until the whole tree stands, so an attribute may name an object or clip that
    // comes later in the file.
    for (const Built& built : m_built) Configure(built);
    // Ids come after all values, as an attribute that fills a field takes precedence over an id of
    // the same name.
    for (const Built& built : m_built) {
        for (const std::string_view id : SplitWords(built.node->Value("id"))) BindId(id, built);
    }
    for (const Built& built : m_built) Verify(built);
    return m_prefab;
}

void LayoutLoader::BuildChild(const LayoutNode& node, SceneObject& parent) {
    SceneObject& object = MakeObject(node, parent);
    // The first object made is the root, and searches go no further out than this.
    if (!m_prefab) m_prefab = std::make_shared<Prefab>(object);
    m_built.push_back({&object, &node});

    const auto ids = SplitWords(node.Value("id"));
    if (node.Find("name")) {
        object.SetName(std::string(node.Value("name")));
    } else if (!ids.empty() && node.element != "At") {
        object.SetName(std::string(ids.front()));
    }
    // The element's own component is added before the others. On a new object it is therefore the
    // one that `enabled` switches and the first whose fields are found.
    if (!HasWord("Object Model At", node.element)) ComponentOf(object, node.element, node.place);
    for (const std::string_view type : SplitWords(node.Value("component"))) ComponentOf(object, type, node.place);

    for (const LayoutNode& child : node.children) {
        if (child.element == "With") {
            // Only created here; `Configure` sets its fields later, when other objects may already
            // refer to it.
            ComponentOf(object, child.Require("type").value, child.place);
        } else if (child.element == "Clip") {
            // Clips are added in this pass so that `FindAsset` can find any of them while values
            // are set.
            object.GetOrAddComponent<AnimationPlayer>().AddClip(ReadClip(child));
        } else if (child.element != "Set") {
            BuildChild(child, object);
        }
    }
}

SceneObject& LayoutLoader::MakeObject(const LayoutNode& node, SceneObject& parent) {
    if (node.element == "Model") {
        const Attribute& source = node.Require("src");
        const auto model = m_library.Instantiate(source.value, parent);
        if (!model) FailValue(source, "there is no such model");
        // The copy joins its parent's layer; a `layer` attribute on the element is applied later
        // and overrides this.
        model->SetLayer(parent.GetLayer());
        return *model;
    }
    if (node.element == "At") {
        const Attribute& path = node.Require("path");
        // There is no prefab yet when the root is made, so an `At` as root fails instead of
        // picking something outside the layout.
        const auto part = m_prefab ? parent.Find(path.value) : nullptr;
        if (!part) FailValue(path, "there is no such object");
        return *part;
    }
    return parent.CreateChild(node.element);
}

Component& LayoutLoader::ComponentOf(SceneObject& object, std::string_view type, const std::string& place) {
    const ComponentFactory factory = ComponentRegistry::Instance().Find(type);
    if (!factory) FailAt(place, fmt::format("\"{}\" is neither a template nor a registered component", type));
    // An existing component of the same type is reused, so a `<With>` can configure the one that
    // the element brought, and `ConfigureWith` gets the one that `BuildChild` made.
    for (const auto& component : object.Components()) {
        if (component->Factory() == factory) return *component;
    }
    return object.AddComponent(factory);
}

void LayoutLoader::Configure(const Built& built) {
    const auto& [object, node] = built;
    const Binder members = MembersOf(*object);
    // The attribute by which `MakeObject` found the object is not a field.
    const std::string_view locator = node->element == "Model" ? "src" : node->element == "At" ? "path" : "";
    for (const Attribute& attribute : node->attributes) {
        if (attribute.name == locator || HasWord("id name component absent", attribute.name)) continue;
        // The object's own attributes go first. A component field called, say, `scale` can
        // therefore be set only through `<With>` or `<Set>`.
        if (!SetObjectAttribute(attribute, *object)) SetField(members, attribute, *object);
    }
    for (const std::string_view name : SplitWords(node->Value("absent"))) {
        // Checked, since a misspelt name would otherwise excuse nothing in `UnboundFields` without
        // a word.
        if (!members.FindField(name)) FailAt(node->place, fmt::format("absent: there is no field \"{}\"", name));
    }
    for (const LayoutNode& child : node->children) {
        if (child.element == "With") ConfigureWith(child, *object);
        if (child.element == "Set") ConfigureRecord(child, members, *object);
    }
}

void LayoutLoader::ConfigureWith(const LayoutNode& node, SceneObject& object) {
    Component& component = ComponentOf(object, node.Value("type"), node.place);
    // Only this component's fields, so one that shares its name with a field of an earlier
    // component can be reached here.
    const Binder members(component);
    for (const Attribute& attribute : node.attributes) {
        if (attribute.name == "enabled") {
            component.SetEnabled(Parsed<bool>(attribute));
        } else if (attribute.name != "type") {
            SetField(members, attribute, object);
        }
    }
    for (const LayoutNode& child : node.children) ConfigureRecord(child, members, object);
}

void LayoutLoader::ConfigureRecord(const LayoutNode& node, const Binder& members, SceneObject& object) {
    if (node.element != "Set") FailAt(node.place, "only <Set> can stand here");
    const Attribute& name = node.Require("field");
    const BoundField* field = members.FindField(name.value);
    if (!field) FailValue(name, "there is no such field");
    const bool isSequence = field->type->IsSequence();
    const FieldType& type = isSequence ? *field->type->element : *field->type;
    // Each `<Set>` on a sequence adds one element: three of them for the same field make three
    // elements in document order.
    void* address = isSequence ? field->type->Append(field->address) : field->address;
    // A plain value comes from the `value` attribute. A record takes its members from the other
    // attributes and from nested `<Set>` elements.
    if (type.kind != FieldType::Kind::Record) return SetValue(type, address, node.Require("value"), object);

    Binder record;
    type.bind(address, record);
    for (const Attribute& attribute : node.attributes) {
        // Compared by address: this skips the attribute that named the record's field.
        if (&attribute != &name) SetField(record, attribute, object);
    }
    for (const LayoutNode& child : node.children) ConfigureRecord(child, record, object);
}

bool LayoutLoader::SetObjectAttribute(const Attribute& attribute, SceneObject& object) const {
    if (attribute.name == "active") {
        object.SetActive(Parsed<bool>(attribute));
    } else if (attribute.name == "layer") {
        object.SetLayer(Parsed<Layer>(attribute));
    } else if (attribute.name == "position") {
        object.SetLocalPosition(ParsedPoint(attribute, 0));
    } else if (attribute.name == "scale") {
        object.SetLocalScale(ParsedPoint(attribute, 1));
    } else if (attribute.name == "rotation") {
        // A single number turns about z, so "90" becomes (0, 0, 90).
        const auto aboutZ = ParseNumber<float>(attribute.value);
        object.SetLocalEulerAngles(aboutZ ? Vec3(0, 0, *aboutZ) : Parsed<Vec3>(attribute));
    } else if (attribute.name == "enabled" && !object.Components().empty()) {
        object.Components().front()->SetEnabled(Parsed<bool>(attribute));
    } else {
        return false;
    }
    return true;
}

void LayoutLoader::SetField(const Binder& members, const Attribute& attribute, SceneObject& object) {
    const BoundField* field = members.FindField(attribute.name);
    if (!field) FailAt(attribute.place, fmt::format("unknown attribute \"{}\"", attribute.name));
    // Remembered by address, so that `BindId` leaves the field as the attribute set it.
    m_setFields.insert(field->address);
    const FieldType& type = *field->type;
    if (!type.IsSequence()) return SetValue(type, field->address, attribute, object);

    // A semicolon allows items of several words: "1 2; 3 4" gives two items, while "1 2 3 4" gives
    // four.
    const bool bySemicolon = attribute.value.find(';') != std::string::npos;
    for (const std::string_view item : bySemicolon ? Split(attribute.value, ";") : SplitWords(attribute.value)) {
        // Each item gets an attribute of its own, so an error quotes that item and not the whole
        // list.
        const Attribute single{attribute.name, std::string(Trim(item)), attribute.place};
        SetValue(*type.element, type.Append(field->address), single, object);
    }
}

void LayoutLoader::SetValue(const FieldType& type, void* field, const Attribute& attribute, SceneObject& object) {
    if (type.IsReference()) {
        SceneObject* target = FindObject(attribute.value, object);
        if (!target) FailValue(attribute, "there is no such object");
        if (!type.pointAt(field, *target)) FailValue(attribute, "does not fit a " + TypeName(*type.info));
    } else if (type.kind == FieldType::Kind::Asset) {
        if (!type.setAsset(field, FindAsset(type.assetKind, attribute.value, object))) {
            FailValue(attribute, fmt::format("there is no such {}", type.assetKind));
        }
    } else if (*type.info == typeid(Color)) {
        // Colours go through the style sheet, before the general parser is tried.
        const auto color = StyleSheet::Instance().FindColor(attribute.value);
        if (!color) FailValue(attribute, "this is not a colour");
        *static_cast<Color*>(field) = *color;
    } else if (!type.parse || !type.parse(field, attribute.value)) {
        FailValue(attribute, "bad value");
    }
}

SceneObject* LayoutLoader::FindObject(std::string_view name, SceneObject& from) const {
    if (name == ".") return &from;
    // Searches outwards one ancestor at a time, so the nearest match wins: in a row of like slots,
    // each finds its own icon before a neighbour's. Within one scope a path below it comes first,
    // then its own name, then an id inside it. The walk ends at the prefab's root.
    for (SceneObject* scope = &from; scope->IsInside(m_prefab->Root()); scope = scope->Parent()) {
        if (SceneObject* below = scope->Find(name).Get()) return below;
        if (scope->Name() == name) return scope;
        for (const auto& [object, node] : m_built) {
            if (HasWord(node->Value("id"), name) && object->IsInside(*scope)) return object;
        }
    }
    return nullptr;
}

std::shared_ptr<Asset> LayoutLoader::FindAsset(std::string_view kind, std::string_view name, SceneObject& from) const {
    if (kind == AnimationClip::kKind) {
        // Clips written in the layout win over clip files of the same name, the nearest scope
        // first.
        for (SceneObject* scope = &from; scope->IsInside(m_prefab->Root()); scope = scope->Parent()) {
            for (const auto& player : scope->GetComponentsInChildren<AnimationPlayer>()) {
                if (auto clip = player->FindClip(name)) return clip;
            }
        }
    }
    return m_library.Load(kind, name);
}

void LayoutLoader::BindId(std::string_view id, const Built& built) {
    // Binds to the nearest object, beginning with this one, that has a reference field named like
    // the id. Fields of that name that hold no references are passed over; an id that matches none
    // is simply left unbound.
    for (SceneObject* owner = built.object; owner->IsInside(m_prefab->Root()); owner = owner->Parent()) {
        const Binder members = MembersOf(*owner);
        const BoundField* field = members.FindField(id);
        if (!field || !HoldsReferences(*field->type)) continue;
        // The search stops here and does not go on to an outer object with the same field.
        if (m_setFields.contains(field->address)) return;

        const bool isSequence = field->type->IsSequence();
        const FieldType& type = isSequence ? *field->type->element : *field->type;
        void* address = isSequence ? field->type->Append(field->address) : field->address;
        // A sequence has just grown by a new element, so several objects may share an id and fill
        // a list in document order. A single field that already has a target means that two
        // objects claim it.
        if (type.targetObject(address)) FailAt(built.node->place, fmt::format("\"{}\" is bound twice", id));
        if (type.pointAt(address, *built.object)) return;
        FailAt(built.node->place, fmt::format("\"{}\" does not fit a {}", id, TypeName(*type.info)));
    }
}

void LayoutLoader::Verify(const Built& built) const {
    for (const auto& component : built.object->Components()) {
        // Components opt in by deriving from `LayoutChecked`; the first fault found fails the
        // load.
        const auto* checked = dynamic_cast<const LayoutChecked*>(component.get());
        const std::string fault = checked ? checked->FindLayoutFault() : "";
        if (!fault.empty()) FailAt(built.node->place, fault);
    }
}

// Lists fields as messages and does not throw. It reads what `Load` left in this loader, so it is
// of use only after that.
std::vector<std::string> LayoutLoader::UnboundFields() const {
    std::vector<std::string> messages;
    for (const auto& [object, node] : m_built) {
        const Binder members = MembersOf(*object);
        for (const auto& [name, address, type, required] : members.Fields()) {
            if (!required || !HoldsReferences(*type) || HasWord(node->Value("absent"), name)) continue;
            // For a sequence one element is enough to count as bound.
            if (type->IsSequence() ? type->size(address) > 0 : type->targetObject(address) != nullptr) continue;
            messages.push_back(fmt::format("{}: \"{}\" is neither bound nor declared absent", node->place, name));
        }
    }
    return messages;
}
