/*
 * Builds a shader program from source text and feeds its uniforms by name. The constructor
 * compiles and links both stages, then asks the linked program for its active uniforms and stores
 * their locations. The setters look names up in that map, so a shader variant that lacks a uniform
 * needs no special case in the caller.
 */
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/mesh/Material.h"

namespace {

using TextBuffer = std::array<char, 1024>;

/// Gives the compiler's messages.
std::string AttachShader(GLuint program, GLenum stage, std::string_view version, std::string_view defines,
                         std::string_view body) {
    // GLSL wants `#version` before anything else, so the defines can only follow it.
    const std::string source =
        std::string("#version ").append(version).append("\nprecision highp float;\n").append(defines).append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    TextBuffer log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while it is attached to the program.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

void FeedAttribute(Attribute attribute, int count, GLenum type, size_t stride, size_t offset) {
    const auto location = static_cast<GLuint>(attribute);
    // A colour byte of 255 arrives as 1.0, but a joint byte of 3 must stay 3.0 to serve as an
    // index.
    const bool isFraction = type == GL_UNSIGNED_BYTE && attribute != Attribute::Joints;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, isFraction, stride, BufferOffset(offset));
}

GlProgram::GlProgram(std::string_view defines, std::string_view vertex, std::string_view fragment,
                     std::string_view version)
    : m_name(glCreateProgram()) {
    std::string messages = AttachShader(m_name, GL_VERTEX_SHADER, version, defines, vertex);
    messages += AttachShader(m_name, GL_FRAGMENT_SHADER, version, defines, fragment);
    glLinkProgram(m_name);

    TextBuffer text{};
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &isLinked);
    // Compile errors surface here too, since a stage that failed to compile cannot link.
    if (!isLinked) {
        glGetProgramInfoLog(m_name, text.size(), nullptr, text.data());
        // The destructor does not run when the constructor throws, so the name is released by
        // hand.
        glDeleteProgram(m_name);
        throw std::runtime_error("A shader does not compile: " + messages + text.data());
    }

    GLint count = 0;
    glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_name, i, text.size(), nullptr, &size, &type, text.data());
        const std::string name = text.data();
        // GL reports an array as `u_joints[0]`; it is stored as `u_joints`, the name that callers
        // pass.
        m_uniforms[name.substr(0, name.find('['))] = glGetUniformLocation(m_name, name.c_str());
    }
}

void GlProgram::Set(std::string_view name, Vec4 value) const {
    const auto found = m_uniforms.find(name);
    if (found != m_uniforms.end()) glUniform4fv(found->second, 1, glm::value_ptr(value));
}

void GlProgram::Set(std::string_view name, std::span<const Mat4> matrices) const {
    const auto found = m_uniforms.find(name);
    if (found == m_uniforms.end() || matrices.empty()) return;
    glUniformMatrix4fv(found->second, matrices.size(), GL_FALSE, glm::value_ptr(matrices.front()));
}

void GlProgram::SetProperties(const Material& material) const {
    for (const auto& [name, location] : m_uniforms) {
        if (material.HasProperty(name)) glUniform4fv(location, 1, glm::value_ptr(material.GetVector(name)));
    }
}
