#pragma once

#include <optional>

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
    /// The same into a texture of the samples, to be resolved by drawing with it (OpenGL ES 3.1). Bound to
    /// `GL_TEXTURE_2D_MULTISAMPLE` by `BindSamples`.
    void BeginMultisampledTexture(glm::ivec2 size, int samples);
    void BindSamples() const;

    GLuint Name() const { return m_framebuffer; }

private:
    /// True when the size is new.
    bool Bind(glm::ivec2 size, int samples);

    GlFramebuffer m_framebuffer;
    GlRenderbuffer m_color;
    GlRenderbuffer m_depth;
    /// Its size cannot change, so each size has one of its own.
    std::optional<GlTextureName> m_samples;
    glm::ivec2 m_size{0};
};
