/*
 * Points drawing at a framebuffer whose depth and colour storage is made again only when the size
 * changes. Each way to begin goes through `Bind`, which sets the viewport and tells its caller
 * whether a colour buffer has to be attached. While its size stays the same, a surface therefore
 * has to keep to one way of beginning, one texture and one sample count.
 */
#include "engine/render/gl/GlSurface.h"

#include <GLES3/gl31.h>

#include "engine/render/gl/GlTexture.h"

namespace {

void Attach(GLenum attachment, GLuint buffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void GlSurface::Begin(GlTexture& texture, glm::ivec2 size) {
    texture.Resize(size);
    if (Bind(size, 0)) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
}

void GlSurface::BeginMultisampled(glm::ivec2 size, int samples) {
    if (Bind(size, samples)) Attach(GL_COLOR_ATTACHMENT0, m_color, GL_RGBA8, size, samples);
}

void GlSurface::BeginMultisampledTexture(glm::ivec2 size, int samples) {
    if (!Bind(size, samples)) return;
    m_samples.emplace();
    BindSamples();
    // Fixed sample positions, as a renderbuffer's depth beside it needs.
    glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, size.x, size.y, GL_TRUE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, *m_samples, 0);
}

void GlSurface::BindSamples() const {
    if (m_samples) glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, *m_samples);
}

bool GlSurface::Bind(glm::ivec2 size, int samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, size.x, size.y);
    if (size == m_size) return false;
    m_size = size;
    // Zero samples, as `Begin` passes, give plain storage. Colour and depth need equal sample
    // counts, or the framebuffer is incomplete.
    Attach(GL_DEPTH_ATTACHMENT, m_depth, GL_DEPTH_COMPONENT24, size, samples);
    return true;
}
