/*
 * Keeps a shader's settings as named vectors, the form that floats and colours also take. The
 * constructor lays down the names that its shader has, and SetFromText accepts those and no
 * others, while SetVector adds a name that is missing. Both count up the revision that Revision
 * reports.
 */
#include "engine/render/mesh/Material.h"

#include "base/text/Format.h"
#include "engine/content/ContentError.h"
#include "engine/scene/FieldType.h"

namespace {

bool ParseProperty(std::string_view text, Vec4& value) {
    // Colours are tried first, so a text that reads as a colour never reaches ParseValue.
    const std::optional<Color> color = Color::Parse(text);
    if (color) value = color->ToVector();
    return color || ParseValue(text, value);
}

}  // namespace

Material::Material(Shader shader, Blend blend) : Blending(blend), m_shader(shader) {
    SetColor("color", Color{});
    if (shader == Shader::Lit) SetFloat("glow", 0);
    if (shader == Shader::Water) {
        SetColor("farColor", Color{});
        SetFloat("farDistance", 60);
        SetFloat("waveHeight", 0.06f);
        SetFloat("waveLength", 7);
        SetFloat("glitter", 0.06f);
        SetFloat("drift", 0.12f);
        SetVector("WaveSpeed", {2, 1.3f, -1.7f, 0.9f});
        SetFloat("_WaveScale", 1);
        SetVector("_WaveOffset", Vec4(0));
    }
}

Vec4 Material::GetVector(std::string_view name) const {
    const auto found = m_properties.find(name);
    return found == m_properties.end() ? Vec4(0) : found->second;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    // Replaces or adds: the constructor relies on this to create the properties.
    m_properties.insert_or_assign(std::string(name), value);
    ++m_revision;
}

void Material::SetFromText(std::string_view name, std::string_view text) {
    // Counted before the parsing, so a call that throws raises the revision too.
    ++m_revision;
    bool isValid = false;
    if (name == "blend") {
        isValid = ParseValue(text, Blending);
    } else if (name == "doubleSided") {
        isValid = ParseValue(text, IsDoubleSided);
    } else if (const auto property = m_properties.find(name); property != m_properties.end()) {
        isValid = ParseProperty(text, property->second);
    } else {
        throw ContentError(Format("the material's shader has no property \"{0}\"", name));
    }
    if (!isValid) throw ContentError(Format("\"{0}\" is no value for the material's \"{1}\"", text, name));
}
