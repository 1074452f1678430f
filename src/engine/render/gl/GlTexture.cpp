#include "engine/render/gl/GlTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture.h"

namespace {

/// Where a pixel of the smaller level reads the larger one: two neighbours and the weight of the second.
struct Tap {
    int first;
    int second;
    float weight;
};

/// Each smaller pixel samples the larger level at its own centre, as a linear filter would, so that even sizes
/// average two by two and odd ones lose no row.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(to);
    const float scale = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        const float at = std::clamp((static_cast<float>(i) + 0.5f) * scale - 0.5f, 0.0f, static_cast<float>(from - 1));
        const int first = static_cast<int>(at);
        taps[i] = {first, std::min(first + 1, from - 1), at - static_cast<float>(first)};
    }
    return taps;
}

/// The next level down: half as large on each side, rounded down, but never below one pixel.
Image HalfSize(const Image& level) {
    const glm::ivec2 size = glm::max(level.Size() / 2, 1);
    const std::vector<Tap> columns = Taps(level.Width(), size.x);
    const std::vector<Tap> rows = Taps(level.Height(), size.y);
    Image half(size);
    for (int y = 0; y < size.y; ++y) {
        const Tap& row = rows[y];
        for (int x = 0; x < size.x; ++x) {
            const Tap& column = columns[x];
            const glm::vec4 top = glm::mix(glm::vec4(level.At(column.first, row.first)),
                                           glm::vec4(level.At(column.second, row.first)), column.weight);
            const glm::vec4 bottom = glm::mix(glm::vec4(level.At(column.first, row.second)),
                                              glm::vec4(level.At(column.second, row.second)), column.weight);
            half.At(x, y) = Pixel(glm::round(glm::mix(top, bottom, row.weight)));
        }
    }
    return half;
}

/// Builds the smaller levels here rather than asking the driver: a software driver compiles a program of its own
/// for that on every new kind of picture, which costs more than the filtering.
void UploadMipmaps(const Image& picture) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    Image level;
    const Image* larger = &picture;
    for (GLint index = 1; larger->Size() != glm::ivec2(1); ++index) {
        level = HalfSize(*larger);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.Pixels().data());
        larger = &level;
    }
}

}  // namespace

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
    if (source.HasMipmaps) UploadMipmaps(source.Pixels());
}

void GlTexture::Resize(glm::ivec2 size) {
    Bind();
    if (size == m_size) return;
    m_size = size;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}
