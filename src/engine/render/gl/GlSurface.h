#pragma once

#include <glm/glm.hpp>

#include "engine/render/gl/GlObject.h"

class GlTexture;

/// Something to draw on, with a depth buffer.
class GlSurface {
public:
    /// What follows is drawn into `texture`, which gets this size.
    void Begin(GlTexture& texture, glm::ivec2 size);
    /// What follows is drawn with several samples a pixel, to be resolved by copying.
    void BeginMultisampled(glm::ivec2 size, int samples);

    GLuint Name() const { return m_framebuffer; }

private:
    /// True when the size is new.
    bool Bind(glm::ivec2 size, int samples);

    GlFramebuffer m_framebuffer;
    GlRenderbuffer m_color;
    GlRenderbuffer m_depth;
    glm::ivec2 m_size{0};
};
