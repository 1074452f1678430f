/*
 * Rebuilds an object's script components from the JSON text it carries. `CheckScriptData` parses
 * the text, `Rebuild` adds the components in a first pass, and `FieldReader` fills their bound
 * fields in a second, calling itself for lists and records. Values are matched to a field's
 * run-time type through `Slot`. Content of the wrong form goes through `Reject`, which throws
 * `MalformedScriptData` and leaves the components added so far on the object, while a mere type
 * mismatch is passed back as an `Outcome`.
 */
#include "assets/script/AssetIOUtil.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "assets/script/AssetBundleEtcData.h"
#include "base/text/Text.h"
#include "engine/render/mesh/Material.h"
#include "engine/scene/ComponentRegistry.h"

namespace AssetIOUtil {
namespace {

using Document = nlohmann::ordered_json;

/// Copying a JSON value recurses, so deeper parts are dropped while parsing.
constexpr int kMaxDepth = 64;

// Tells `Fill` what became of a field. On a component a mismatch clears the field; in a nested
// value it is left alone, though a list drops the member.
enum class Outcome {
    Stored,
    /// The field stays as it is.
    NoResult,
    /// The value is not of the field's type.
    Mismatch,
};
/// Only a component's own fields take a narrower number, or "null" for an empty text.
enum class Level { Component, Nested };

[[noreturn]] void Reject(std::string_view what, std::string_view text) {
    throw MalformedScriptData(std::string(what).append(": ").append(text));
}

// The result refers into the document, which has to outlive it.
const std::string& TextOf(const Document& value) {
    if (!value.is_string()) Reject("a text was expected", value.type_name());
    return value.get_ref<const std::string&>();
}

/// The comma-separated numbers after `prefixSize` characters and before the last one. Each may have a "label:".
Vec4 Numbers(std::string_view text, size_t prefixSize, size_t count) {
    // At least one character must follow the prefix, or the length computed below would wrap
    // around. "(1, 2, 3)" with a prefix of 1 leaves "1, 2, 3".
    if (text.size() <= prefixSize) Reject("too short", text);
    const auto parts = Split(text.substr(prefixSize, text.size() - prefixSize - 1), ",");
    if (parts.size() < count) Reject("too few numbers", text);
    // Numbers that are not asked for stay 1, which makes a colour given as RGB opaque.
    Vec4 numbers(1);
    for (size_t i = 0; i < count; ++i) {
        // Taking the part after the last colon reads both "10" and "x:10" as 10.
        const auto number = ParseNumber<float>(Trim(Split(parts[i], ":").back()));
        if (!number) Reject("not a number", parts[i]);
        numbers[static_cast<int>(i)] = *number;
    }
    return numbers;
}

Color GetColor(std::string_view text) {
    const bool hasAlpha = text.find("RGBA") != std::string_view::npos;
    // The prefixes 5 and 4 are the lengths of "RGBA(" and "RGB(".
    return Color::FromVector(hasAlpha ? Numbers(text, 5, 4) : Numbers(text, 4, 3));
}

Rect GetRect(std::string_view text) {
    const Vec4 numbers = Numbers(text, 1, 4);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Bounds GetBounds(const Document& value) {
    if (!value.is_object()) Reject("bounds must be an object", value.type_name());
    // A missing part counts as zero. It has to be tested first, because reading an absent key of a
    // constant JSON object is undefined.
    const auto part = [&](const char* key) { return value.contains(key) ? GetVector3(TextOf(value[key])) : Vec3(0); };
    return {part("Center"), part("Extents")};
}

/// A field of a type that is known only at run time.
struct Slot {
    // The address must point at a value of exactly this type, as nothing but the type is checked
    // before writing.
    const FieldType& type;
    void* address;

    template <class T>
    bool Is() const {
        return *type.info == typeid(T);
    }
    template <class T>
    Outcome Store(T value) const {
        // The cast from an untyped address is valid only after this test.
        if (!Is<T>()) return Outcome::Mismatch;
        *static_cast<T*>(address) = std::move(value);
        return Outcome::Stored;
    }
    /// Stores the number as its own type or, where that is allowed, as the wider one that the field has.
    template <class... Wider, class T>
    Outcome StoreNumber(T value, Level level) const {
        // The wider types are tried in turn until one is the field's type. Nested values skip
        // this, so a whole number does not fill a float inside a list.
        const bool widened =
            level == Level::Component && ((Store(static_cast<Wider>(value)) == Outcome::Stored) || ...);
        return widened ? Outcome::Stored : Store(value);
    }
};

Outcome DecodeNumber(Slot slot, const Document& value, Level level) {
    if (value.is_number_float()) {
        const auto number = value.get<double>();
        // A number beyond the float range can fill only a double. Any other is narrowed to float
        // first, so a component's double field receives 0.1 with float precision.
        if (std::abs(number) > std::numeric_limits<float>::max()) return slot.Store(number);
        return slot.StoreNumber<double>(static_cast<float>(number), level);
    }
    const auto number = value.get<int64_t>();
    // On a component 7 fills a 32-bit or 64-bit integer, a float or a double; in a nested value it
    // fills only a 32-bit integer. 3000000000 does not fit 32 bits, so an `int32_t` field reports
    // a mismatch.
    if (!std::in_range<int32_t>(number)) return slot.StoreNumber<float, double>(number, level);
    return slot.StoreNumber<int64_t, float, double>(static_cast<int32_t>(number), level);
}

Outcome DecodeValue(Slot slot, const Document& value, Level level) {
    // These types are written as text, or as an object for bounds. Anything else in their place is
    // rejected by throwing, unlike the plain values below, which report a mismatch.
    if (slot.Is<Color>()) return slot.Store(GetColor(TextOf(value)));
    if (slot.Is<Bounds>()) return slot.Store(GetBounds(value));
    if (slot.Is<Vec2>()) return slot.Store(GetVector2(TextOf(value)));
    if (slot.Is<Vec3>()) return slot.Store(GetVector3(TextOf(value)));
    if (slot.Is<Vec4>()) return slot.Store(GetVector4(TextOf(value)));
    if (slot.Is<Rect>()) return slot.Store(GetRect(TextOf(value)));
    if (value.is_number()) return DecodeNumber(slot, value, level);
    if (value.is_boolean()) return slot.Store(value.get<bool>());
    // On a component the text "null" counts as a mismatch, so `Fill` clears the field and a string
    // ends up empty. In a nested value it stays the text "null".
    if (!value.is_string() || (level == Level::Component && TextOf(value) == "null")) return Outcome::Mismatch;
    return slot.Store(TextOf(value));
}

/// Fills fields from the "data" objects of one document.
class FieldReader {
public:
    explicit FieldReader(const AssetBundleEtcData& holder) : m_holder(holder) {}

    void Fill(const Binder& fields, const Document& data, Level level) const {
        // The field's bound name is the key that is looked up; keys in the data that match no
        // field are ignored.
        for (const BoundField& field : fields.Fields()) {
            const Outcome outcome = Decode({*field.type, field.address}, data, std::string(field.name), level);
            if (outcome == Outcome::Mismatch && level == Level::Component) field.type->clear(field.address);
        }
    }

private:
    Outcome Decode(Slot slot, const Document& owner, const std::string& key, Level level) const {
        const auto value = owner.find(key);
        // An absent key and a JSON null both keep the field's present value. This also covers a
        // component whose whole data is null, as a search in it finds nothing.
        if (value == owner.end() || value->is_null()) return Outcome::NoResult;
        switch (slot.type.kind) {
            case FieldType::Kind::List:
            case FieldType::Kind::Array: return DecodeSequence(slot, *value);
            case FieldType::Kind::Record: return DecodeRecord(slot, *value);
            case FieldType::Kind::Object:
            case FieldType::Kind::Component: return DecodeReference(slot, TextOf(*value));
            case FieldType::Kind::Asset: return DecodeAsset(slot, TextOf(*value));
            case FieldType::Kind::Value: return DecodeValue(slot, *value, level);
            case FieldType::Kind::Enum: break;
        }
        if (!slot.type.parse(slot.address, TextOf(*value))) Reject("no such enumerator", TextOf(*value));
        return Outcome::Stored;
    }

    /// An array is made anew with a slot for each member; a list grows by the members that give a value.
    Outcome DecodeSequence(Slot slot, const Document& value) const {
        // A sequence is written as an object with the keys "0", "1" and so on. The keys must have
        // no gaps, because the loop counts up to the number of members.
        if (!value.is_object()) return Outcome::NoResult;
        const FieldType& type = slot.type;
        const bool isList = type.kind == FieldType::Kind::List;
        if (!isList) type.clear(slot.address);
        for (size_t i = 0; i < value.size(); ++i) {
            // Each element is filled before the next one is appended, since growing the sequence
            // may move its elements.
            const Slot element{*type.element, type.Append(slot.address)};
            const bool stored = Decode(element, value, std::to_string(i), Level::Nested) == Outcome::Stored;
            // Takes back the slot just appended. With "1" null among three members, an otherwise
            // readable list grows by two, while an array has three elements.
            if (isList && !stored) type.resize(slot.address, type.size(slot.address) - 1);
        }
        return Outcome::Stored;
    }

    Outcome DecodeRecord(Slot slot, const Document& value) const {
        if (!value.is_object()) return Outcome::NoResult;
        // Cleared first, so a field that the data leaves out does not keep its former value.
        slot.type.clear(slot.address);
        Binder fields;
        slot.type.bind(slot.address, fields);
        Fill(fields, value, Level::Nested);
        return Outcome::Stored;
    }

    Outcome DecodeReference(Slot slot, std::string_view position) const {
        const Ref<SceneObject> target = GetTargetObjectByPath(m_holder.objLists, position);
        // An unreachable position, or a target that the field does not accept, is a mismatch,
        // which clears a component's field.
        return target && slot.type.pointAt(slot.address, *target) ? Outcome::Stored : Outcome::Mismatch;
    }

    Outcome DecodeAsset(Slot slot, std::string_view name) const {
        // The first asset of that name decides, even if the field refuses it and another of the
        // same name follows.
        for (const std::shared_ptr<Asset>& asset : m_holder.objAttached) {
            if (!asset || asset->Name() != name) continue;
            return slot.type.setAsset(slot.address, asset) ? Outcome::Stored : Outcome::Mismatch;
        }
        // An unknown name clears a component's material field but leaves a field of another asset
        // kind as it is.
        return slot.type.assetKind == Material::kKind ? Outcome::Mismatch : Outcome::NoResult;
    }

    const AssetBundleEtcData& m_holder;
};

void Rebuild(const Document& document, const AssetBundleEtcData& holder) {
    // Every component exists before the first field is filled, so that fields can refer to later ones.
    std::vector<std::pair<Ref<Component>, const Document*>> added;
    for (const auto& [key, member] : document.items()) {
        // Only the part of the key before the first separator picks the type, so keys that differ
        // after it can add several components of one type. Unknown types are skipped before their
        // content is looked at.
        const ComponentFactory factory = ComponentRegistry::Instance().Find(Split(key, SEPERATOR_SCRIPTDATA).front());
        if (!factory || member.is_null()) continue;
        if (!member.is_object()) Reject("not an object", key);
        if (!member.contains("pos") || !member.contains("data")) continue;
        const Ref<SceneObject> target = GetTargetObjectByPath(holder.objLists, TextOf(member["pos"]));
        if (!target) continue;

        const Document& data = member["data"];
        if (!data.is_object() && !data.is_null()) Reject("its data is not an object", key);
        // The pointer leads into the document, which stays unchanged until the second pass is
        // over.
        added.emplace_back(target->AddComponent(factory), &data);
    }
    const FieldReader reader(holder);
    for (const auto& [component, data] : added) {
        if (component) reader.Fill(Binder(*component), *data, Level::Component);
    }
}

}  // namespace

bool CheckScriptData(SceneObject& root) {
    AssetBundleEtcData* holder = root.TryComponent<AssetBundleEtcData>();
    if (!holder) return false;
    const auto isShallow = [](int depth, Document::parse_event_t, Document&) { return depth <= kMaxDepth; };
    // With exceptions switched off, broken JSON gives a discarded value instead of throwing. It is
    // no object, so the check below returns false and the holder stays in place.
    const Document document = Document::parse(holder->ScriptData, isShallow, false);
    if (!document.is_object()) return false;

    const bool hasRoots = !holder->objLists.empty();
    if (hasRoots) Rebuild(document, *holder);
    // Removed only after the rebuild, which reads the holder's object and asset lists. Without
    // roots nothing is rebuilt, yet the holder still goes and the result is false.
    holder->DestroyComponent();
    return hasRoots;
}

// Follows child indices from one of the roots: "0/2/1" is root 0, its child 2, and that one's
// child 1. An empty path, an index outside the roots or a missing child gives null; a part that is
// no number throws.
Ref<SceneObject> GetTargetObjectByPath(const Refs<SceneObject>& roots, std::string_view path) {
    if (path.empty()) return nullptr;
    // The literal stands for two backslashes in a row, which separate parts just as a slash does.
    const std::string slashed = ReplaceAll(path, "\\\\", "/");
    Ref<SceneObject> reached;
    for (const std::string_view part : Split(slashed, "/")) {
        const std::optional<int> index = ParseNumber<int>(Trim(part));
        if (!index) Reject("not a position", path);
        const bool isRoot = !reached;
        if (isRoot && (*index < 0 || static_cast<size_t>(*index) >= roots.size())) return nullptr;
        reached = isRoot ? roots[static_cast<size_t>(*index)] : reached->Child(*index);
        // Going on with an empty `reached` would take the next index for a root.
        if (!reached) break;
    }
    return reached;
}

// Surplus numbers are ignored, so "(1, 2, 3)" gives 1 and 2 here.
Vec2 GetVector2(std::string_view text) { return Numbers(text, 1, 2); }
Vec3 GetVector3(std::string_view text) { return Numbers(text, 1, 3); }
Vec4 GetVector4(std::string_view text) { return Numbers(text, 1, 4); }

}  // namespace AssetIOUtil
