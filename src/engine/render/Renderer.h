#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/mesh/Material.h"
#include "engine/scene/Animatable.h"

class Camera;
class Mesh;
struct MeshDraw;

/// Something that cameras draw while it runs. Clips can drive its "color" and "alpha".
class Renderer : public Component, public Animatable {
public:
    void Bind(Binder& bind) override;
    bool Animate(std::string_view property, const Vec4& value) override;

    /// The first material, or null. Other renderers may share it.
    std::shared_ptr<Material> SharedMaterial() const { return Materials.empty() ? nullptr : Materials.front(); }
    /// Gives every part this material; null changes nothing.
    void SetMaterial(std::shared_ptr<Material> material);

    /// Adds what `camera` has to draw.
    virtual void Submit(const Camera&, std::vector<MeshDraw>&) {}

    /// One for each part of the mesh; the last serves the parts beyond.
    std::vector<std::shared_ptr<Material>> Materials;
    Color Tint;
    /// Cameras leave it out, because a widget draws it at its own depth.
    bool IsDrawnByWidget = false;
    /// Baked-lighting data that content carries. The shaders light everything live and do not read it.
    bool IsStatic = false;
    int LightmapIndex = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;

    void SubmitParts(const Mesh& mesh, const Mat4& toWorld, std::span<const Mat4> joints,
                     std::vector<MeshDraw>& draws) const;
};
