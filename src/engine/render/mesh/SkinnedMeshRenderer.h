#pragma once

#include "engine/render/mesh/MeshRenderer.h"

/// Draws a mesh that bends with the objects that are its joints.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    void Bind(Binder& bind) override;
    void Submit(const Camera& camera, std::vector<MeshDraw>& draws) override;

    Refs<SceneObject> Joints;

private:
    std::vector<Mat4> m_pose;
};
