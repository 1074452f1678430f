#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/device/Mirrors.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameChanges.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlSurface.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/render/mesh/Material.h"

/// Draws draw lists with OpenGL ES 3 into a frame of its own. The context must be current for all its life.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();

    /// Draws the whole frame, the interface straight over the scene.
    void Draw(const DrawList& list, glm::ivec2 size);
    /// Draws only the parts that changed, each into a layer that it keeps, and lays the interface's over the scene's.
    /// The picture is the same as `Draw`'s but for rounding, and for the time that the scene's shaders see.
    void DrawChanges(const DrawList& list, glm::ivec2 size, FrameChanges::Parts parts);
    /// Draws the part of the frame from the list's cover on over the picture kept of what lies beneath it, which it
    /// first draws again or takes from the frame drawn last, as `beneath` says. The picture is the same as `Draw`'s
    /// but for the rounding of a frame of `DrawChanges` taken as the picture.
    void DrawOverCover(const DrawList& list, glm::ivec2 size, FrameChanges::Beneath beneath);
    /// Copies the frame into the middle of the window, with black around it.
    void Present(glm::ivec2 windowSize);
    Image ReadFrame();
    void WaitUntilDrawn() { glFinish(); }
    // The driver compiles code for each new state that it draws in, in the frame that first draws in it. These draw
    // in a small surface of their own, so that it compiles a scene's states before a frame with a scene: they change
    // no pixel of the frame and may come between any two frames, on any thread that has the context.
    /// Has the driver compile resolving the scene's samples: with its own copy the dearest of all by far (several
    /// frames' time), with the program of ours that a context with textures of samples resolves with a few ms.
    void PrepareResolve();
    /// One more of the scene's other states, a few milliseconds each: false once none is left.
    bool PrepareNext();

private:
    struct Rehearsal;

    /// Textures count their rows from the top, the frame from the bottom.
    enum class Rows { BottomUp, TopDown };

    void Begin(const DrawList& list, glm::ivec2 size);
    void DrawTexture(const DrawList::TextureJob& job);
    /// Leaves the list's spared area undrawn when `spares`.
    void DrawCameras(const DrawList& list, GlSurface& surface, GlTexture& texture, bool spares = true);
    /// Within the pieces of `within` alone, or the whole screen when there are none. The cameras see from `views`
    /// where they are given, and a piece leaves out the draws whose pixels in `reaches` miss it.
    void DrawCameras(const DrawList& list, GlSurface& surface, GlTexture& texture, const std::vector<PixelRect>& within,
                     std::span<const View> views, std::span<const std::optional<PixelRect>> reaches = {});
    /// The canvas steps from `first` up to `end`, all of them by default.
    void DrawCanvas(const DrawList& list, size_t first = 0, std::optional<size_t> end = {});
    /// Has the surface take samples of the kind that `Resolve` resolves.
    void BeginMultisampled(GlSurface& surface, glm::ivec2 size);
    /// The mean of the samples of each pixel of `part`, from one surface `size` large into another.
    void Resolve(const GlSurface& from, const GlSurface& to, glm::ivec2 size, const PixelRect& part);
    /// Keeps on the device the textures that the picture beneath the cover shows.
    void KeepInUseBeneath(const DrawList& list);
    /// Lays the kept interface over the kept scene, in the frame, within `within` when it is given.
    void Compose(const std::optional<PixelRect>& within = {});
    /// Draws a layer of the frame's size with its bottom left at `corner` of the bound surface, `screenSize` large,
    /// within `within` when it is given.
    void DrawLayer(const GlTexture& layer, glm::ivec2 corner, glm::ivec2 screenSize, bool isBlended,
                   const std::optional<PixelRect>& within = {});
    void UploadQuads(std::span<const CanvasVertex> vertices);
    void DrawPass(const QuadPass& pass);
    /// Within `within` when it is given, as well as the pass's own clip, and from `seenFrom` rather than the pass's
    /// own view when it is given. Leaves out the draws whose pixels in `reaches` miss the clip.
    void DrawPass(const MeshPass& pass, Rows rows = Rows::BottomUp, const std::optional<PixelRect>& within = {},
                  const View* seenFrom = nullptr, std::span<const std::optional<PixelRect>> reaches = {});
    void DrawMesh(const MeshDraw& draw, const View& view, Rows rows);
    const GlProgram& MeshProgram(const MeshDraw& draw);
    const GlProgram& QuadProgram(bool isTextured, bool isGreyscale);

    int m_samples = 0;
    glm::ivec2 m_size{0};
    double m_time = 0;

    std::map<std::tuple<Shader, bool, bool>, GlProgram> m_meshPrograms;
    std::map<std::pair<bool, bool>, GlProgram> m_quadPrograms;
    /// Where the context has textures of samples, they are resolved with a program of ours.
    bool m_resolvesByDrawing = false;
    std::optional<GlProgram> m_resolveProgram;
    GlVertexArray m_resolveLayout;
    Mirrors<Mesh, GlMesh> m_meshes;
    Mirrors<Texture, GlTexture> m_textures;
    Mirrors<Texture, GlSurface> m_targets;

    GlTexture m_frameTexture;
    GlSurface m_frame;
    GlSurface m_multisampled;
    // The kept layers of `DrawChanges`; the interface's is see-through where the scene shows.
    GlTexture m_sceneTexture;
    GlSurface m_scene;
    GlTexture m_interfaceTexture;
    GlSurface m_interface;
    // The kept picture of `DrawOverCover`.
    GlTexture m_beneathTexture;
    GlSurface m_beneath;

    GlVertexArray m_quadLayout;
    GlBuffer m_quadVertices;
    GlBuffer m_quadIndices;
    size_t m_indexedQuads = 0;

    /// What `PrepareNext` draws with, until it has drawn in every state.
    std::unique_ptr<Rehearsal> m_rehearsal;
    size_t m_preparedSteps = 0;
};
