/*
 * Rebuilds the pose on each submit from where the joints stand now, then submits the mesh's parts
 * with it.
 */
#include "engine/render/mesh/SkinnedMeshRenderer.h"

#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Binder.h"

void SkinnedMeshRenderer::Bind(Binder& bind) {
    MeshRenderer::Bind(bind);
    bind.Field("joints", Joints);
}

void SkinnedMeshRenderer::Submit(const Camera&, std::vector<MeshDraw>& draws) {
    if (!SharedMesh) return;
    const Mat4& toWorld = Object().LocalToWorld();
    m_pose.resize(std::min(SharedMesh->InverseBindPoses.size(), Mesh::kMaxJoints));
    for (size_t i = 0; i < m_pose.size(); ++i) {
        const SceneObject* joint = Joints[i].Get();
        // Takes a vertex into the joint's space at rest, then out to the joint's present place;
        // without a joint, it moves with the object.
        m_pose[i] = joint ? joint->LocalToWorld() * SharedMesh->InverseBindPoses[i] : toWorld;
    }
    SubmitParts(*SharedMesh, toWorld, m_pose, draws);
}
