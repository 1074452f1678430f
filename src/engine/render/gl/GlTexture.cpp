#include "engine/render/gl/GlTexture.h"

#include <algorithm>
#include <utility>

#include "engine/render/Texture.h"

namespace {

constexpr int kClearRows = 64;
/// Long enough for a screen that comes and goes, such as a popup, to keep its pictures; a screen left behind, such
/// as the title, gives its pictures back soon after, and a decoded drawing comes back from the picture cache.
constexpr double kIdleSeconds = 3;

void SubImage(int level, glm::ivec2 corner, const Image& pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, pixels.Width(), pixels.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.Pixels().data());
}

/// Each smaller level from the whole picture, made here: the driver's own way compiles a program on first use,
/// which costs more than making all the levels of a screen's pictures.
void UploadLevels(Image level) {
    for (int index = 1; level.Width() > 1 || level.Height() > 1; ++index) {
        level = level.Halved();
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.Pixels().data());
    }
}

}  // namespace

GlTexture::GlTexture() { Create(); }

void GlTexture::Create() {
    m_name.emplace();
    m_size = {0, 0};
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Bind(const Texture& source) {
    m_isDrawn = true;
    // The filter first: the device sizes a texture's memory by it, and would otherwise move the levels later.
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, source.HasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    Resize(source.Size());
    if (source.IsRenderTarget() || !source.HasChanges()) return;

    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (source.TakeClear()) Clear();
    bool isPartial = false;
    for (Texture::Upload& upload : source.TakeUploads()) {
        SubImage(0, upload.corner, upload.pixels);
        if (!source.HasMipmaps) continue;
        if (upload.pixels.Size() == m_size) {
            UploadLevels(std::move(upload.pixels));
        } else {
            isPartial = true;
        }
    }
    // The texture no longer holds the rest of the picture, so only the device can make the levels anew.
    if (isPartial) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::LetGoIfIdle(const Texture& source, double now) {
    if (std::exchange(m_isDrawn, false) || !m_idleSince) m_idleSince = now;
    if (now - *m_idleSince < kIdleSeconds || m_size == glm::ivec2(0) || !source.CanReload()) return;
    // A new name, for a device keeps the levels of a texture until the texture itself is gone.
    m_name.reset();
    Create();
    source.ReloadOnNextDraw();
}

void GlTexture::Clear() {
    // A band at a time, so that clearing a large atlas needs no picture of its size in memory.
    const Image band({m_size.x, std::min(kClearRows, m_size.y)});
    for (int top = 0; top < m_size.y; top += band.Height()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, m_size.x, std::min(band.Height(), m_size.y - top), GL_RGBA,
                        GL_UNSIGNED_BYTE, band.Pixels().data());
    }
}

void GlTexture::Resize(glm::ivec2 size) {
    Bind();
    if (size == m_size) return;
    m_size = size;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}
