#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl31.h>
#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11/algorithm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "base/text/Format.h"
#include "base/text/Text.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/ShaderSources.h"

namespace {

constexpr int kSamples = 4;
constexpr uint32_t kQuadVertices = 4;
constexpr uint32_t kQuadIndices = 6;

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void SetClip(const std::optional<PixelRect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (clip) glScissor(clip->min.x, clip->min.y, clip->Size().x, clip->Size().y);
}

void ClearTo(Color color, const std::optional<PixelRect>& clip = std::nullopt) {
    SetClip(clip);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Copy(GLuint from, GLuint to, glm::ivec2 size, glm::ivec2 corner) {
    SetClip(std::nullopt);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// The same part of one surface into another.
void CopyPart(GLuint from, GLuint to, const PixelRect& part) {
    SetClip(std::nullopt);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(part.min.x, part.min.y, part.max.x, part.max.y, part.min.x, part.min.y, part.max.x, part.max.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// The water's facets each have one colour; everything else is shaded smoothly across its triangles.
bool IsFlat(Shader shader) { return shader == Shader::Water; }

bool IsSolid(const MeshDraw& draw) { return draw.material->Blending == Blend::Opaque && draw.tint.a >= 1; }

std::string Define(std::string_view name, bool isDefined) { return isDefined ? Format("#define {0}\n", name) : ""; }

void SetView(const GlProgram& program, const View& view) {
    const Lighting& light = view.lighting;
    program.Set("u_viewProjection", {&view.viewProjection, 1});
    program.Set("u_eye", Vec4(view.eye, 1));
    program.Set("u_toSun", Vec4(glm::normalize(light.toSun), 0));
    program.Set("u_sun", light.sun.ToVector());
    program.Set("u_skyAmbient", light.skyAmbient.ToVector());
    program.Set("u_groundAmbient", light.groundAmbient.ToVector());
    program.Set("u_fog", light.fog.ToVector());
    program.Set("u_fogRange", Vec4(light.fogStart, 1 / std::max(light.fogEnd - light.fogStart, 1e-3f), 0, 0));
}

/// How far each of the water's four waves has travelled, in turns. Wrapped here, where the precision lasts for days.
Vec4 DriftOf(const Material& material, double time) {
    constexpr glm::dvec4 kWaveRates{1, 1.4, -0.8, 0.6};
    return glm::fract(kWaveRates * (material.GetFloat("drift") * time));
}

}  // namespace

/// A small surface of the scene's kind, and a triangle with a material for each set of inputs that the mesh programs
/// hand their pixels untextured, as every place's land, water and sky are: the driver sets up triangles with code of
/// its own for each such set and number of samples. Textured meshes, such as particles, come with a cast, later.
struct GlRenderer::Rehearsal {
    /// Code that samples a texture differs for sides of powers of two, which a screen's are not.
    static constexpr glm::ivec2 kSize{6, 6};

    Rehearsal() {
        triangle.Vertices = {{.position = {-1, -1, 0}}, {.position = {1, -1, 0}}, {.position = {-1, 1, 0}}};
        triangle.Indices = {0, 1, 2};
        triangle.Commit();
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Shader>>([this](auto shader) {
            const bool isKnown = std::ranges::any_of(materials, [&](const Material& material) {
                return IsFlat(material.GetShader()) == IsFlat(shader.value);
            });
            if (!isKnown) materials.emplace_back(shader.value);
        });
    }

    GlTexture texture;
    GlSurface resolved;
    GlSurface multisampled;
    Mesh triangle;
    std::vector<Material> materials;
};

GlRenderer::GlRenderer() {
    glGetIntegerv(GL_MAX_SAMPLES, &m_samples);
    m_samples = std::min(m_samples, kSamples);
    // The driver resolves a copy with programs of its own, which it compiles anew in every process (some 45 to 70 ms
    // on the software renderer). With textures of samples (3.1) a program of ours resolves them into the same pixels,
    // for the same work a frame, and the driver keeps its code between processes but for a set-up of a few ms. 3.0
    // has only the copy, which a phone's chip resolves for less.
    GLint major = 0;
    GLint minor = 0;
    GLint textureSamples = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major > 3 || (major == 3 && minor >= 1)) glGetIntegerv(GL_MAX_COLOR_TEXTURE_SAMPLES, &textureSamples);
    m_resolvesByDrawing = m_samples > 1 && textureSamples >= m_samples;

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // The frame is shown pixel for pixel, so each pixel comes from its texel alone, however the rounding falls.
    m_frameTexture.Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glBindVertexArray(m_quadLayout);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIndices);
    FeedAttribute(Attribute::Position, 2, GL_FLOAT, sizeof(CanvasVertex), offsetof(CanvasVertex, position));
    FeedAttribute(Attribute::Color, 4, GL_UNSIGNED_BYTE, sizeof(CanvasVertex), offsetof(CanvasVertex, color));
    FeedAttribute(Attribute::Uv, 2, GL_FLOAT, sizeof(CanvasVertex), offsetof(CanvasVertex, uv));
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::PrepareResolve() {
    if (m_samples <= 1) return;
    if (!m_rehearsal) m_rehearsal = std::make_unique<Rehearsal>();
    Rehearsal& rehearsal = *m_rehearsal;
    rehearsal.resolved.Begin(rehearsal.texture, Rehearsal::kSize);
    BeginMultisampled(rehearsal.multisampled, Rehearsal::kSize);
    ClearTo({0, 0, 0, 0});
    Resolve(rehearsal.multisampled, rehearsal.resolved, Rehearsal::kSize, PixelRect{.max = Rehearsal::kSize});
}

// A triangle for each set of inputs. What the driver compiles for the pixels it keeps between processes, but what sets
// up the triangles it compiles anew in each.
bool GlRenderer::PrepareNext() {
    if (m_samples <= 1) return false;
    if (!m_rehearsal) m_rehearsal = std::make_unique<Rehearsal>();
    Rehearsal& rehearsal = *m_rehearsal;
    BeginMultisampled(rehearsal.multisampled, Rehearsal::kSize);
    const size_t step = m_preparedSteps++;
    if (step < rehearsal.materials.size()) {
        MeshPass pass;
        pass.draws.push_back(
            {&rehearsal.triangle, rehearsal.triangle.Parts.front(), &rehearsal.materials[step], Mat4(1), {}, Color{}});
        DrawPass(pass);
        return true;
    }
    m_rehearsal.reset();
    return false;
}

void GlRenderer::Draw(const DrawList& list, glm::ivec2 size) {
    Begin(list, size);
    for (const DrawList::TextureJob& job : list.textures) DrawTexture(job);
    DrawCameras(list, m_frame, m_frameTexture);
    m_frame.Begin(m_frameTexture, m_size);
    DrawCanvas(list);
}

void GlRenderer::DrawChanges(const DrawList& list, glm::ivec2 size, FrameChanges::Parts parts) {
    // A new size loses what the layers kept.
    if (size != m_size) parts = {.sceneTime = list.time};
    Begin(list, size);
    if (parts.scene) {
        if (!parts.sceneWithin) {
            for (const DrawList::TextureJob& job : list.textures) DrawTexture(job);
        }
        m_time = parts.sceneTime;
        // The kept layer stays good while the interface moves over it, so it spares nothing beneath opaque areas.
        if (parts.sceneWithin) {
            if (!parts.sceneWithin->empty())
                DrawCameras(list, m_scene, m_sceneTexture, *parts.sceneWithin, parts.sceneViews, parts.sceneReaches);
        } else {
            DrawCameras(list, m_scene, m_sceneTexture, false);
        }
        m_time = list.time;
    }
    if (parts.interface) {
        m_interface.Begin(m_interfaceTexture, m_size);
        ClearTo({0, 0, 0, 0});
        DrawCanvas(list);
    }
    // Around the part of the scene drawn again, the frame still shows the layers laid together.
    if (parts.interface || !parts.sceneWithin) {
        Compose();
    } else {
        for (const PixelRect& piece : *parts.sceneWithin) Compose(piece);
    }
}

void GlRenderer::DrawOverCover(const DrawList& list, glm::ivec2 size, FrameChanges::Beneath beneath) {
    using enum FrameChanges::Beneath;
    const size_t cover = list.cover.value_or(0);
    // A new size loses what the picture and the frame kept.
    if (size != m_size) beneath = Changed;
    if (beneath != Changed) KeepInUseBeneath(list);
    Begin(list, size);
    for (const DrawList::TextureJob& job : list.textures) DrawTexture(job);
    m_frame.Begin(m_frameTexture, m_size);
    // The frame drawn last already shows the picture that is kept of it.
    if (beneath == Shown) {
        m_beneath.Begin(m_beneathTexture, m_size);
        Copy(m_frame.Name(), m_beneath.Name(), m_size, {0, 0});
    } else {
        if (beneath == Changed) {
            DrawCameras(list, m_beneath, m_beneathTexture);
            m_beneath.Begin(m_beneathTexture, m_size);
            DrawCanvas(list, 0, cover);
        }
        Copy(m_beneath.Name(), m_frame.Name(), m_size, {0, 0});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_frame.Name());
    DrawCanvas(list, cover);
}

void GlRenderer::KeepInUseBeneath(const DrawList& list) {
    const auto keep = [this](const Texture* texture) {
        if (texture) m_textures.Of(*texture).KeepInUse();
    };
    for (const MeshPass& pass : list.cameras) {
        for (const MeshDraw& draw : pass.draws) keep(draw.material->MainTexture.get());
    }
    for (const auto& step : std::span(list.canvas).first(list.cover.value_or(0))) {
        if (const auto* quads = std::get_if<QuadPass>(&step)) {
            keep(quads->texture.Get());
        } else {
            for (const MeshDraw& draw : std::get<MeshPass>(step).draws) keep(draw.material->MainTexture.get());
        }
    }
}

void GlRenderer::Begin(const DrawList& list, glm::ivec2 size) {
    m_size = size;
    m_time = list.time;
    m_meshes.DropOrphans();
    m_targets.DropOrphans();
    m_textures.DropOrphans();
    m_textures.ForEach([this](const Texture& texture, GlTexture& mirror) { mirror.LetGoIfIdle(texture, m_time); });
}

// Drawn rather than copied: the window's pixels are laid out otherwise than the frame's, and the driver would convert
// them with a program of its own that it compiles anew in every process.
void GlRenderer::Present(glm::ivec2 windowSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    if (windowSize != m_size) ClearTo({0, 0, 0});
    DrawLayer(m_frameTexture, (windowSize - m_size) / 2, windowSize, false);
}

Image GlRenderer::ReadFrame() {
    Image image(m_size);
    glBindFramebuffer(GL_FRAMEBUFFER, m_frame.Name());
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    for (int y = 0; y < m_size.y / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + m_size.x, &image.At(0, m_size.y - 1 - y));
    }
    for (Pixel& pixel : image.Pixels()) pixel.a = 255;
    return image;
}

void GlRenderer::DrawTexture(const DrawList::TextureJob& job) {
    m_targets.Of(*job.target).Begin(m_textures.Of(*job.target), job.target->Size());
    ClearTo(job.background);
    DrawPass(job.pass, Rows::TopDown);
}

// Only the cameras' pictures need smoothing: the edges of widgets are soft in their textures. Where the interface's
// opaque bars and areas hide the picture it is left as it was, as each sample costs the software renderer to clear,
// draw and resolve: the scene is drawn in the pieces of the screen around them, each within its own scissor.
void GlRenderer::DrawCameras(const DrawList& list, GlSurface& surface, GlTexture& texture, bool spares) {
    const PixelRect seen = list.seen.value_or(PixelRect{.max = m_size});
    // With nothing hidden the picture is one piece, cleared whole.
    const bool isSpared = spares && list.spared;
    if (!isSpared && !list.seen) {
        DrawCameras(list, surface, texture, {}, {});
        return;
    }
    DrawCameras(list, surface, texture, isSpared ? seen.Without(*list.spared) : std::vector{seen}, {});
}

void GlRenderer::DrawCameras(const DrawList& list, GlSurface& surface, GlTexture& texture,
                             const std::vector<PixelRect>& within, std::span<const View> views,
                             std::span<const std::optional<PixelRect>> reaches) {
    const bool isSmoothed = m_samples > 1 && !list.cameras.empty();
    const PixelRect seen = list.seen.value_or(PixelRect{.max = m_size});
    surface.Begin(texture, m_size);
    std::vector<std::optional<PixelRect>> pieces;
    for (const PixelRect& piece : within) {
        if (const PixelRect cut = piece.Intersection(seen); !cut.IsEmpty()) pieces.emplace_back(cut);
    }
    if (within.empty()) pieces.emplace_back();
    if (pieces.empty()) return;
    // Only the pieces of the samples are resolved, so they are cleared whole: the renderer clears each tile just
    // before it draws in it, where a part it clears by drawing over it, once more for each sample.
    if (isSmoothed) {
        BeginMultisampled(m_multisampled, m_size);
        ClearTo(list.background);
    }
    for (const std::optional<PixelRect>& clip : pieces) {
        if (!isSmoothed) ClearTo(list.background, clip);
        size_t first = 0;
        for (size_t i = 0; i < list.cameras.size(); ++i) {
            const MeshPass& pass = list.cameras[i];
            const auto passReaches = first + pass.draws.size() <= reaches.size()
                                         ? reaches.subspan(first, pass.draws.size())
                                         : std::span<const std::optional<PixelRect>>();
            DrawPass(pass, Rows::BottomUp, clip, i < views.size() ? &views[i] : nullptr, passReaches);
            first += pass.draws.size();
        }
    }
    if (!isSmoothed) return;
    for (const std::optional<PixelRect>& clip : pieces) Resolve(m_multisampled, surface, m_size, clip.value_or(seen));
}

void GlRenderer::BeginMultisampled(GlSurface& surface, glm::ivec2 size) {
    if (m_resolvesByDrawing) {
        surface.BeginMultisampledTexture(size, m_samples);
    } else {
        surface.BeginMultisampled(size, m_samples);
    }
}

void GlRenderer::Resolve(const GlSurface& from, const GlSurface& to, glm::ivec2 size, const PixelRect& part) {
    if (!m_resolvesByDrawing) {
        CopyPart(from.Name(), to.Name(), part);
        return;
    }
    // Made when first needed, as `PrepareResolve` does on a thread of its own while the title waits.
    if (!m_resolveProgram) {
        m_resolveProgram.emplace(Format("#define SAMPLES {0}\n", m_samples), ShaderSources::kResolveVertex,
                                 ShaderSources::kResolveFragment, "310 es");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, to.Name());
    glViewport(0, 0, size.x, size.y);
    SetClip(part);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    from.BindSamples();
    m_resolveProgram->Use();
    glBindVertexArray(m_resolveLayout);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

/// Into the surface that is bound.
void GlRenderer::DrawCanvas(const DrawList& list, size_t first, std::optional<size_t> end) {
    UploadQuads(list.canvasVertices);
    const auto steps = std::span(list.canvas).subspan(first, end.value_or(list.canvas.size()) - first);
    for (const auto& step : steps) std::visit([this](const auto& pass) { DrawPass(pass); }, step);
}

// The interface's layer is premultiplied like every texture, so laying it over the scene blends as drawing it there
// would have. Its rows count from the bottom, as the frame's do.
void GlRenderer::Compose(const std::optional<PixelRect>& within) {
    m_frame.Begin(m_frameTexture, m_size);
    if (within) {
        CopyPart(m_scene.Name(), m_frame.Name(), *within);
    } else {
        Copy(m_scene.Name(), m_frame.Name(), m_size, {0, 0});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_frame.Name());
    DrawLayer(m_interfaceTexture, {0, 0}, m_size, true, within);
}

void GlRenderer::DrawLayer(const GlTexture& layer, glm::ivec2 corner, glm::ivec2 screenSize, bool isBlended,
                           const std::optional<PixelRect>& within) {
    const Pixel white(255);
    const glm::vec2 min(corner);
    const glm::vec2 max(corner + m_size);
    const CanvasVertex quad[] = {
        {min, {0, 0}, white}, {{max.x, min.y}, {1, 0}, white}, {max, {1, 1}, white}, {{min.x, max.y}, {0, 1}, white}};
    UploadQuads(quad);
    layer.Bind();
    const GlProgram& program = QuadProgram(true, false);
    program.Use();
    program.Set("u_screenSize", Vec4(screenSize, 0, 0));
    SetClip(within);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    Switch(GL_BLEND, isBlended);
    glDrawElements(GL_TRIANGLES, kQuadIndices, GL_UNSIGNED_INT, BufferOffset(0));
}

void GlRenderer::UploadQuads(std::span<const CanvasVertex> vertices) {
    glBindVertexArray(m_quadLayout);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);

    const size_t quads = vertices.size() / kQuadVertices;
    if (quads <= m_indexedQuads) return;
    m_indexedQuads = std::bit_ceil(quads);
    Mesh pattern;
    for (uint32_t i = 0; i < m_indexedQuads * kQuadVertices; i += kQuadVertices)
        pattern.AddQuad(i, i + 1, i + 2, i + 3);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(pattern.Indices).size_bytes(), pattern.Indices.data(),
                 GL_STATIC_DRAW);
}

void GlRenderer::DrawPass(const QuadPass& pass) {
    const Texture* texture = pass.texture.Get();
    if (texture) m_textures.Of(*texture).Bind(*texture);
    const GlProgram& program = QuadProgram(texture != nullptr, pass.isGreyscale);
    program.Use();
    program.Set("u_screenSize", Vec4(m_size, 0, 0));

    SetClip(pass.clip);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(m_quadLayout);
    glDrawElements(GL_TRIANGLES, pass.vertexCount / kQuadVertices * kQuadIndices, GL_UNSIGNED_INT,
                   BufferOffset(pass.firstVertex / kQuadVertices * kQuadIndices * sizeof(uint32_t)));
}

void GlRenderer::DrawPass(const MeshPass& pass, Rows rows, const std::optional<PixelRect>& within, const View* seenFrom,
                          std::span<const std::optional<PixelRect>> reaches) {
    const std::optional<PixelRect> clip = within ? pass.clip.value_or(*within).Intersection(*within) : pass.clip;
    if (clip && clip->IsEmpty()) return;
    const bool needsDepth = std::ranges::any_of(pass.draws, IsSolid);
    Switch(GL_DEPTH_TEST, needsDepth);
    glDepthMask(GL_TRUE);
    // No pass reads the depth that another left, so it is cleared whole, which costs less than a part (above).
    SetClip(std::nullopt);
    if (needsDepth) glClear(GL_DEPTH_BUFFER_BIT);
    SetClip(clip);

    View view = seenFrom ? *seenFrom : pass.view;
    if (rows == Rows::TopDown) view.viewProjection = glm::scale(Mat4(1), {1, -1, 1}) * view.viewProjection;
    for (size_t i = 0; i < pass.draws.size(); ++i) {
        const bool misses = clip && i < reaches.size() && reaches[i] && reaches[i]->Intersection(*clip).IsEmpty();
        if (!misses) DrawMesh(pass.draws[i], view, rows);
    }
}

void GlRenderer::DrawMesh(const MeshDraw& draw, const View& view, Rows rows) {
    const Material& material = *draw.material;
    const GlProgram& program = MeshProgram(draw);
    program.Use();
    SetView(program, view);
    program.SetProperties(material);
    program.Set("u_toWorld", {&draw.toWorld, 1});
    program.Set("u_joints", draw.joints);
    program.Set("u_tint", draw.tint.ToVector());
    program.Set("u_covers", Vec4(material.Blending == Blend::Additive ? 0 : 1));
    program.Set("u_drift", DriftOf(material, m_time));
    if (material.MainTexture) m_textures.Of(*material.MainTexture).Bind(*material.MainTexture);

    const bool isMirrored = (glm::determinant(draw.toWorld) < 0) != (rows == Rows::TopDown);
    glFrontFace(isMirrored ? GL_CW : GL_CCW);
    Switch(GL_CULL_FACE, !material.IsDoubleSided);
    Switch(GL_BLEND, !IsSolid(draw));
    glDepthMask(IsSolid(draw) && material.GetShader() != Shader::Sky);
    m_meshes.Of(*draw.mesh).Draw(*draw.mesh, draw.part);
}

const GlProgram& GlRenderer::MeshProgram(const MeshDraw& draw) {
    const std::tuple key(draw.material->GetShader(), !draw.joints.empty(), draw.material->MainTexture != nullptr);
    if (const auto found = m_meshPrograms.find(key); found != m_meshPrograms.end()) return found->second;

    const auto [shader, isSkinned, isTextured] = key;
    const std::string defines = Format("#define {0}\n#define SHADING {1}\n#define MAX_JOINTS {2}\n",
                                       ToUpper(boost::describe::enum_to_string(shader, "")),
                                       IsFlat(shader) ? "flat" : "smooth", Mesh::kMaxJoints) +
                                Define("SKINNED", isSkinned) + Define("TEXTURED", isTextured);
    return m_meshPrograms.try_emplace(key, defines, ShaderSources::kMeshVertex, ShaderSources::kFragment).first->second;
}

const GlProgram& GlRenderer::QuadProgram(bool isTextured, bool isGreyscale) {
    const std::pair key(isTextured, isGreyscale);
    if (const auto found = m_quadPrograms.find(key); found != m_quadPrograms.end()) return found->second;

    const std::string defines = "#define SHADING\n" + Define("TEXTURED", isTextured) + Define("GREYSCALE", isGreyscale);
    return m_quadPrograms.try_emplace(key, defines, ShaderSources::kCanvasVertex, ShaderSources::kFragment)
        .first->second;
}
