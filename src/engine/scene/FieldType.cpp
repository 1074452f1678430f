/*
 * Reads the texts of layouts into typed fields. The types made of several floats share
 * `ParseNumbers`, which insists on the full count or a single number. A text that is refused
 * leaves the field as it was, so a default survives a bad value.
 */
#include "engine/scene/FieldType.h"

#include "base/text/Text.h"

namespace {

/// Exactly `Count` numbers, or one that stands for all.
template <size_t Count>
std::optional<std::array<float, Count>> ParseNumbers(std::string_view text) {
    const auto words = SplitWords(text);
    // No words at all are refused here too, which keeps the modulo below from dividing by zero.
    if (words.size() != Count && words.size() != 1) return std::nullopt;
    std::array<float, Count> numbers;
    for (size_t i = 0; i < Count; ++i) {
        // With a single word the index is 0 each time, so "5" read as a `Vec3` gives 5, 5, 5.
        if (!ParseValue(words[i % words.size()], numbers[i])) return std::nullopt;
    }
    return numbers;
}

template <size_t Count, class Value>
bool ParseFloats(std::string_view text, Value& value) {
    const auto numbers = ParseNumbers<Count>(text);
    if (numbers) value = std::apply([](auto... each) { return Value{each...}; }, *numbers);
    return numbers.has_value();
}

}  // namespace

bool ParseValue(std::string_view text, bool& value) {
    // Only these exact spellings count; "True" or "1" is refused.
    if (text != "true" && text != "false") return false;
    value = text == "true";
    return true;
}

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, Vec2& value) { return ParseFloats<2>(text, value); }

bool ParseValue(std::string_view text, Vec3& value) { return ParseFloats<3>(text, value); }

bool ParseValue(std::string_view text, Vec4& value) { return ParseFloats<4>(text, value); }

bool ParseValue(std::string_view text, Rect& value) { return ParseFloats<4>(text, value); }

bool ParseValue(std::string_view text, Color& value) {
    const auto color = Color::Parse(text);
    if (color) value = *color;
    return color.has_value();
}

bool ParseValue(std::string_view text, Bounds& value) {
    // A lone "2" fills all six numbers: centre 2, 2, 2 and extents 2, 2, 2.
    const auto numbers = ParseNumbers<6>(text);
    if (!numbers) return false;
    const auto [x, y, z, halfWidth, halfHeight, halfDepth] = *numbers;
    value = {{x, y, z}, {halfWidth, halfHeight, halfDepth}};
    return true;
}

bool IsEnumeratorName(std::string_view text, std::string_view name) {
    // Hyphens are dropped from the text alone, so "drop-shadow" matches an enumerator
    // `DropShadow`.
    return ToLower(ReplaceAll(text, "-", "")) == ToLower(name);
}

// As a plain function this wins over the `Ref<T>` template for scene objects. `targetComponent`
// and `setComponent` stay null, so check `kind` before calling them.
void FieldTypes::Describe(FieldType& type, const Ref<SceneObject>*) {
    type.kind = FieldType::Kind::Object;
    type.targetObject = [](const void* field) { return static_cast<const Ref<SceneObject>*>(field)->Get(); };
    type.pointAt = [](void* field, SceneObject& object) {
        *static_cast<Ref<SceneObject>*>(field) = object;
        return true;
    };
}
