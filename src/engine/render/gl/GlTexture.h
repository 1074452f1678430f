#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/render/gl/GlObject.h"

class Texture;

/// Pixels on the graphics device.
class GlTexture {
public:
    GlTexture();

    void Bind() const { glBindTexture(GL_TEXTURE_2D, *m_name); }
    /// Binds it, after bringing it up to date with `source`.
    void Bind(const Texture& source);
    /// Binds it. A new size loses the pixels.
    void Resize(glm::ivec2 size);
    /// Called once a frame, at the game time `now`: hands the memory of a picture that has not been drawn for a
    /// while back to the device, when `source` can decode it again.
    void LetGoIfIdle(const Texture& source, double now);
    /// Counts as drawn in this frame, as a picture is that a kept picture shows.
    void KeepInUse() { m_isDrawn = true; }

    GLuint Name() const { return *m_name; }

private:
    void Create();
    /// Makes every pixel clear.
    void Clear();

    std::optional<GlTextureName> m_name;
    glm::ivec2 m_size{0};
    bool m_isDrawn = false;
    /// The time of the first frame after it was last drawn.
    std::optional<double> m_idleSince;
};
