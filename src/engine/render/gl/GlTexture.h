#pragma once

#include <glm/glm.hpp>

#include "engine/render/gl/GlObject.h"

class Texture;

/// Pixels on the graphics device.
class GlTexture {
public:
    GlTexture();

    void Bind() const { glBindTexture(GL_TEXTURE_2D, m_name); }
    /// Binds it, after bringing it up to date with `source`.
    void Bind(const Texture& source);
    /// Binds it. A new size loses the pixels.
    void Resize(glm::ivec2 size);

    GLuint Name() const { return m_name; }

private:
    /// Makes every pixel clear.
    void Clear();

    GlTextureName m_name;
    glm::ivec2 m_size{0};
};
