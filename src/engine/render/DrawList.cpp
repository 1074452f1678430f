/*
 * Counts a frame's draw calls from its recorded passes, without drawing anything.
 */
#include "engine/render/DrawList.h"

namespace {

// A run of quads is one call, a mesh pass one per draw: quads, a pass of three meshes and quads
// again make 5.
size_t CallsOf(std::span<const std::variant<QuadPass, MeshPass>> steps) {
    size_t count = 0;
    for (const auto& step : steps) {
        const auto* meshes = std::get_if<MeshPass>(&step);
        count += meshes ? meshes->draws.size() : 1;
    }
    return count;
}

}  // namespace

int DrawList::DrawCalls() const {
    size_t count = CallsOf(canvas);
    for (const TextureJob& job : textures) count += job.pass.draws.size();
    for (const MeshPass& pass : cameras) count += pass.draws.size();
    return static_cast<int>(count);
}

int DrawList::DrawCallsBeneath() const {
    // Without a cover no canvas step counts, leaving just the cameras' draws.
    size_t count = CallsOf(std::span(canvas).first(cover.value_or(0)));
    for (const MeshPass& pass : cameras) count += pass.draws.size();
    return static_cast<int>(count);
}
