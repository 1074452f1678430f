#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Environment.h"
#include "engine/render/mesh/Mesh.h"

class Material;

/// A camera at one moment.
struct View {
    Mat4 viewProjection{1};
    Vec3 eye{0};
    Lighting lighting;
};

/// One part of a mesh with its material.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    Mesh::Part part;
    const Material* material = nullptr;
    Mat4 toWorld{1};
    /// For a skinned mesh: from its own space to the world, by each joint.
    std::span<const Mat4> joints;
    Color tint;
};

/// Meshes seen by one camera, in drawing order. They hide each other by depth, and cover what came before.
struct MeshPass {
    View view;
    std::vector<MeshDraw> draws;
    std::optional<PixelRect> clip;
};

/// A run of the list's canvas vertices.
struct QuadPass {
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    Ref<const Texture> texture;
    std::optional<PixelRect> clip;
    bool isGreyscale = false;
};

/// A whole frame, ready for the graphics device. It points into the scene, so it is good until game code runs again.
struct DrawList {
    struct TextureJob {
        const Texture* target;
        Color background;
        MeshPass pass;
    };

    int DrawCalls() const;
    /// Those of the scene and of the canvas beneath the cover, which a kept picture spares.
    int DrawCallsBeneath() const;

    std::vector<TextureJob> textures;
    Color background;
    std::vector<MeshPass> cameras;
    std::vector<std::variant<QuadPass, MeshPass>> canvas;
    std::vector<CanvasVertex> canvasVertices;
    /// The canvas step at which the last batch that covers the screen begins.
    std::optional<size_t> cover;
    /// The part of the screen where the cameras' picture can be seen, when opaque bars of the interface hide the rest.
    std::optional<PixelRect> seen;
    /// Within what is seen, a part that an opaque area of the interface hides, which the cameras leave undrawn but in a
    /// window's kept layer of the scene, which must stay good while the interface moves over it.
    std::optional<PixelRect> spared;
    /// Scaled game time, for shaders that move.
    double time = 0;
};
