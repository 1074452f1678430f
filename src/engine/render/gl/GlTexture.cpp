#include "engine/render/gl/GlTexture.h"

#include "engine/render/Texture.h"

GlTexture::GlTexture() {
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Bind(const Texture& source) {
    PixelRect changes = source.TakeChanges();
    if (source.Size() != m_size) changes = {.max = source.Size()};
    Resize(source.Size());
    if (source.IsRenderTarget() || changes.IsEmpty()) return;

    glPixelStorei(GL_UNPACK_ROW_LENGTH, m_size.x);
    glTexSubImage2D(GL_TEXTURE_2D, 0, changes.min.x, changes.min.y, changes.Size().x, changes.Size().y, GL_RGBA,
                    GL_UNSIGNED_BYTE, &source.Pixels().At(changes.min.x, changes.min.y));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, source.HasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (source.HasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::Resize(glm::ivec2 size) {
    Bind();
    if (size == m_size) return;
    m_size = size;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}
