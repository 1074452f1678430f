/*
 * Submits the parts of one shared mesh where its object stands in the world, or nothing without a
 * mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Binder.h"

void MeshRenderer::Bind(Binder& bind) {
    Renderer::Bind(bind);
    bind.Field("mesh", SharedMesh);
}

void MeshRenderer::Submit(const Camera&, std::vector<MeshDraw>& draws) {
    if (SharedMesh) SubmitParts(*SharedMesh, Object().LocalToWorld(), {}, draws);
}
