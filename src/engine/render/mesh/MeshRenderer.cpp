/*
 * Submits the shared mesh under its object's world matrix with an empty pose, or nothing without a
 * mesh.
 */
#include "engine/render/mesh/MeshRenderer.h"

#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Binder.h"

void MeshRenderer::Bind(Binder& bind) {
    Renderer::Bind(bind);
    bind.Field("mesh", SharedMesh);
}

void MeshRenderer::Submit(const Camera&, std::vector<MeshDraw>& draws) {
    if (SharedMesh) SubmitParts(*SharedMesh, Object().LocalToWorld(), {}, draws);
}
