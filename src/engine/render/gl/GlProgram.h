#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/gl/GlObject.h"
#include "engine/scene/Math.h"

class Material;

/// The locations of the vertex inputs in every shader.
enum class Attribute : GLuint { Position, Color, Uv, Normal, Joints, Weights };

/// Reads the attribute from the bound buffer. Bytes arrive as 0 to 1, but for the joints.
void FeedAttribute(Attribute attribute, int count, GLenum type, size_t stride, size_t offset);

/// A linked pair of shaders. The setters need it in use, and skip a uniform that it lacks.
class GlProgram {
public:
    /// `defines` goes in front of both sources, after the language's `version`. Throws when they do not compile.
    GlProgram(std::string_view defines, std::string_view vertex, std::string_view fragment,
              std::string_view version = "300 es");
    ~GlProgram() { glDeleteProgram(m_name); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(m_name); }
    void Set(std::string_view name, Vec4 value) const;
    void Set(std::string_view name, std::span<const Mat4> matrices) const;
    /// Sets each uniform that is named like a property of the material.
    void SetProperties(const Material& material) const;

private:
    GLuint m_name;
    std::map<std::string, GLint, std::less<>> m_uniforms;
};
