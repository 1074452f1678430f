/*
 * Connects a drawable component to the scene: while enabled it is in the running list, clips
 * change its tint, and `SubmitParts` turns a mesh into one draw for each part that has a material.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"
#include "engine/scene/RunningList.h"

void Renderer::Bind(Binder& bind) {
    bind.Field("materials", Materials);
    bind.Field("color", Tint);
}

bool Renderer::Animate(std::string_view property, const Vec4& value) {
    if (property == "color") Tint = Color::FromVector(value);
    if (property == "alpha") Tint.a = value.x;
    return property == "color" || property == "alpha";
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (material) Materials = {std::move(material)};
}

void Renderer::OnEnable() { RunningList<Renderer>::Add(*this); }

void Renderer::OnDisable() { RunningList<Renderer>::Remove(*this); }

void Renderer::SubmitParts(const Mesh& mesh, const Mat4& toWorld, std::span<const Mat4> joints,
                           std::vector<MeshDraw>& draws) const {
    // An empty list must stop here, as `size() - 1` below would wrap around.
    if (Materials.empty() || Tint.a <= 0) return;
    for (size_t i = 0; i < mesh.Parts.size(); ++i) {
        // With two materials, parts 0, 1 and 2 take materials 0, 1 and 1.
        const Material* material = Materials[std::min(i, Materials.size() - 1)].get();
        if (material) draws.push_back({&mesh, mesh.Parts[i], material, toWorld, joints, Tint});
    }
}
