#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "engine/device/Mirrors.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlSurface.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/render/mesh/Material.h"

/// Draws draw lists with OpenGL ES 3 into a frame of its own. The context must be current for all its life.
class GlRenderer {
public:
    GlRenderer();

    void Draw(const DrawList& list, glm::ivec2 size);
    /// Copies the frame into the middle of the window, with black around it.
    void Present(glm::ivec2 windowSize);
    Image ReadFrame();
    void WaitUntilDrawn() { glFinish(); }

private:
    /// Textures count their rows from the top, the frame from the bottom.
    enum class Rows { BottomUp, TopDown };

    void DrawTexture(const DrawList::TextureJob& job);
    void DrawCameras(const DrawList& list);
    void DrawCanvas(const DrawList& list);
    void UploadQuads(std::span<const CanvasVertex> vertices);
    void DrawPass(const QuadPass& pass);
    void DrawPass(const MeshPass& pass, Rows rows = Rows::BottomUp);
    void DrawMesh(const MeshDraw& draw, const View& view, Rows rows);
    const GlProgram& MeshProgram(const MeshDraw& draw);
    const GlProgram& QuadProgram(bool isTextured, bool isGreyscale);

    int m_samples = 0;
    glm::ivec2 m_size{0};
    double m_time = 0;

    std::map<std::tuple<Shader, bool, bool>, GlProgram> m_meshPrograms;
    std::map<std::pair<bool, bool>, GlProgram> m_quadPrograms;
    Mirrors<Mesh, GlMesh> m_meshes;
    Mirrors<Texture, GlTexture> m_textures;
    Mirrors<Texture, GlSurface> m_targets;

    GlTexture m_frameTexture;
    GlSurface m_frame;
    GlSurface m_multisampled;

    GlVertexArray m_quadLayout;
    GlBuffer m_quadVertices;
    GlBuffer m_quadIndices;
    size_t m_indexedQuads = 0;
};
