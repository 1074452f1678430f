#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "engine/scene/Asset.h"
#include "engine/scene/Math.h"

class Texture;

/// Every shader multiplies by the property "color".
enum class Shader {
    /// Vertex colours under the sun and in the fog. "glow" (0 to 1) takes the shading away.
    Lit,
    /// Vertex colours as they are.
    Unlit,
    /// Facets that rise, fall and glitter, from "color" nearby to "farColor" at "farDistance". Waves have a
    /// "waveHeight" and a "waveLength"; they move by "_WaveOffset" (in turns), and by "drift" turns a second.
    Water,
    /// Unlit, around the camera and behind everything else; later triangles cover earlier ones.
    Sky,
    /// "color" alone, with a hint of the shading.
    Silhouette,
};
BOOST_DESCRIBE_ENUM(Shader, Lit, Unlit, Water, Sky, Silhouette)

enum class Blend { Opaque, Alpha, Additive };
BOOST_DESCRIBE_ENUM(Blend, Opaque, Alpha, Additive)

/// A shader with values for its named properties. Everything that shares a material shows a change to it.
class Material final : public Asset {
public:
    static constexpr std::string_view kKind = "material";

    /// Starts with the shader's properties at their defaults.
    explicit Material(Shader shader = Shader::Lit, Blend blend = Blend::Opaque);

    Shader GetShader() const { return m_shader; }

    bool HasProperty(std::string_view name) const { return m_properties.contains(name); }
    /// Zero for a property that the material lacks.
    Vec4 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const { return Color::FromVector(GetVector(name)); }
    /// Counts the changes to its properties, so that a drawn frame can tell that it is out of date.
    uint64_t Revision() const { return m_revision; }
    void SetVector(std::string_view name, Vec4 value);
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVector()); }
    /// Sets "blend", "doubleSided" or a property as a file writes it. Throws `ContentError` on an unknown name or a
    /// wrong value.
    void SetFromText(std::string_view name, std::string_view text);

    Blend Blending;
    bool IsDoubleSided = false;
    std::shared_ptr<Texture> MainTexture;

private:
    Shader m_shader;
    std::map<std::string, Vec4, std::less<>> m_properties;
    uint64_t m_revision = 0;
};
