#pragma once

#include <cstddef>

#include <GLES3/gl3.h>

/// Owns the name of an object of the graphics context, which must outlive it.
template <auto Create, auto Delete>
class GlObject {
public:
    GlObject() { Create(1, &m_name); }
    ~GlObject() { Delete(1, &m_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return m_name; }

private:
    GLuint m_name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTextureName = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// How GL takes an offset into the bound buffer.
inline const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }
