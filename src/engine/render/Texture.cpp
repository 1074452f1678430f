#include "engine/render/Texture.h"

#include <utility>

Texture::Texture(Image image) { Replace(std::move(image)); }

std::shared_ptr<Texture> Texture::Decode(ByteView bytes, float scale) {
    std::optional<Image> image = Image::Decode(bytes, scale);
    if (!image) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(*image));
    texture->HasMipmaps = true;
    return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(glm::ivec2 size) {
    auto texture = std::make_shared<Texture>(Image());
    texture->m_size = glm::max(size, 1);
    texture->m_isRenderTarget = true;
    return texture;
}

void Texture::Update(glm::ivec2 corner, const Image& part) {
    m_image.Paste(part, corner);
    m_changes = m_changes.Union(PixelRect{corner, corner + part.Size()}.Intersection({.max = m_image.Size()}));
}

void Texture::Replace(Image image) {
    m_image = std::move(image);
    m_size = m_image.Size();
    m_isRenderTarget = false;
    m_changes = {.max = m_size};
}

PixelRect Texture::TakeChanges() const { return std::exchange(m_changes, {}); }
