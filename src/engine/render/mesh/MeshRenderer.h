#pragma once

#include "engine/render/Renderer.h"

/// Draws a mesh where its object stands.
class MeshRenderer : public Renderer {
public:
    void Bind(Binder& bind) override;
    void Submit(const Camera& camera, std::vector<MeshDraw>& draws) override;

    std::shared_ptr<Mesh> SharedMesh;
};
