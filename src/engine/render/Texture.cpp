#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include "engine/render/PictureCache.h"

Texture::Texture(Image image) { Replace(std::move(image)); }

std::shared_ptr<Texture> Texture::Decode(ByteView bytes, float scale, glm::ivec2 most) {
    // Drawing an SVG costs by its pixels; those beyond what the screen can show would be drawn and kept for nothing.
    std::optional<glm::ivec2> natural;
    if (most.x > 0 && most.y > 0) {
        if (const std::optional<glm::ivec2> size = Image::SvgSize(bytes, scale)) {
            const glm::vec2 room = glm::vec2(most) / glm::vec2(*size);
            if (room.x < 1 && room.y < 1) {
                natural = size;
                scale *= std::max(room.x, room.y);
            }
        }
    }
    std::optional<Image> image = DecodePicture(bytes, scale);
    if (!image) return nullptr;
    auto texture = Decoded(std::move(*image), bytes, scale);
    texture->m_naturalSize = natural;
    texture->HasMipmaps = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Decoded(Image image, ByteView bytes, float scale) {
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->m_source.assign(bytes.begin(), bytes.end());
    texture->m_sourceScale = scale;
    return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(glm::ivec2 size) {
    auto texture = std::make_shared<Texture>(Image());
    texture->m_size = glm::max(size, 1);
    texture->m_isRenderTarget = true;
    return texture;
}

void Texture::Update(glm::ivec2 corner, Image part) {
    Reload();
    m_source.clear();
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + part.Size(), m_size);
    if (from.x >= to.x || from.y >= to.y) return;
    // While the whole picture still waits, the part joins it rather than travelling on its own.
    if (!m_uploads.empty() && m_uploads.front().pixels.Size() == m_size) {
        return m_uploads.front().pixels.Paste(part, corner);
    }
    if (from != corner || to != corner + part.Size()) {
        Image inside(to - from);
        inside.Paste(part, corner - from);
        part = std::move(inside);
    }
    m_uploads.push_back({from, std::move(part)});
}

void Texture::Replace(Image image) {
    Clear(image.Size());
    m_isCleared = false;
    if (m_size.x > 0 && m_size.y > 0) m_uploads.push_back({{0, 0}, std::move(image)});
}

void Texture::Clear(glm::ivec2 size) {
    m_source.clear();
    m_naturalSize.reset();
    m_isReloading = false;
    m_size = glm::max(size, 0);
    m_isRenderTarget = false;
    m_isCleared = true;
    m_uploads.clear();
}

// Smoothing reads half a pixel around what is drawn, and the smaller levels of a picture mix the whole of it.
bool Texture::ChangesWithin(glm::vec2 min, glm::vec2 max) const {
    if (!HasChanges()) return false;
    if (m_isCleared || m_isReloading || HasMipmaps) return true;
    const glm::vec2 size(m_size);
    const glm::ivec2 from(glm::floor(glm::min(min, max) * size - 0.5f));
    const glm::ivec2 to(glm::ceil(glm::max(min, max) * size + 0.5f));
    return std::ranges::any_of(m_uploads, [&](const Upload& upload) {
        const glm::ivec2 end = upload.corner + upload.pixels.Size();
        return upload.corner.x < to.x && from.x < end.x && upload.corner.y < to.y && from.y < end.y;
    });
}

std::vector<Texture::Upload> Texture::TakeUploads() const {
    Reload();
    return std::exchange(m_uploads, {});
}

void Texture::ReloadOnNextDraw() const {
    if (!CanReload()) return;
    m_isReloading = true;
    m_uploads.clear();
}

void Texture::Reload() const {
    if (!std::exchange(m_isReloading, false)) return;
    // The same bytes decode as they did before; the picture cache makes a drawing's second decoding cheap.
    if (std::optional<Image> image = DecodePicture(m_source, m_sourceScale)) m_uploads = {{{0, 0}, std::move(*image)}};
}
