/*
 * Paints a shape's picture on first request by measuring coverage at each pixel's centre, then
 * keeps the texture in a map for later requests.
 */
#include "engine/render/particles/ParticleShapes.h"

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace {

constexpr int kSide = 96;

/// How much of the shape covers the point `p` of the square from -1 to 1.
float Coverage(ParticleShape shape, Vec2 p) {
    constexpr float kRadius = 0.94f;
    constexpr float kRingHalfWidth = 0.035f;
    // Softens the edge over one pixel: 96 pixels span 2 units, so a depth of 1/96 is half a pixel
    // and gives full cover, while the edge itself gives 0.5.
    const auto inside = [](float depth) { return Clamp01(depth * kSide / 2 + 0.5f); };
    const Vec2 folded = glm::abs(p);
    const float radius = glm::length(p);
    switch (shape) {
        case ParticleShape::Disc: return inside(kRadius - radius);
        case ParticleShape::Glow: return glm::smoothstep(0.0f, 1.0f, Clamp01(1 - radius));
        // The ring's middle lies at 0.94 - 0.035 = 0.905, so its outer edge matches the disc's.
        case ParticleShape::Ring: return inside(kRingHalfWidth - std::abs(radius + kRingHalfWidth - kRadius));
        case ParticleShape::Spark: return inside(kRadius - std::sqrt(folded.x) - std::sqrt(folded.y) + 0.1f);
        case ParticleShape::Square: return inside(kRadius - std::max(folded.x, folded.y));
        case ParticleShape::Shard: return inside(std::min((kRadius - p.y) / 6 - folded.x, kRadius + p.y));
    }
    return 0;
}

}  // namespace

const std::shared_ptr<Texture>& ParticleShapes::Get(ParticleShape shape) {
    std::shared_ptr<Texture>& texture = m_textures[shape];
    if (texture) return texture;

    Image image(glm::ivec2{kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Rows count downwards while y points up, so row 0 maps to y = 0.99.
            const Vec2 point = (Vec2(x, kSide - 1 - y) + 0.5f) * (2.0f / kSide) - 1.0f;
            image.At(x, y) = Pixel(static_cast<uint8_t>(Coverage(shape, point) * 255));
        }
    }
    texture = std::make_shared<Texture>(std::move(image));
    texture->HasMipmaps = true;
    return texture;
}
