#include "engine/render/DrawList.h"

int DrawList::DrawCalls() const {
    size_t count = 0;
    for (const TextureJob& job : textures) count += job.pass.draws.size();
    for (const MeshPass& pass : cameras) count += pass.draws.size();
    for (const auto& step : canvas) {
        const auto* meshes = std::get_if<MeshPass>(&step);
        count += meshes ? meshes->draws.size() : 1;
    }
    return static_cast<int>(count);
}
