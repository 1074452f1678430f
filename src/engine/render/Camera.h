#pragma once

#include <memory>

#include "engine/physics/Ray.h"
#include "engine/scene/Animatable.h"

class Texture;

/// Layers as a layout names them: "Default Water", or "" for none.
struct LayerSet {
    uint32_t mask = 0;

    bool Has(Layer layer) const { return (mask & LayerMask(layer)) != 0; }
};
bool ParseValue(std::string_view text, LayerSet& value);

/// Looks along its object's z axis and draws the renderers of its layers, to the screen or into a texture.
/// The widget kit draws over all cameras. Clips can drive "fieldOfView".
class Camera final : public Component, public Animatable {
public:
    void Bind(Binder& bind) override;
    bool Animate(std::string_view property, const Vec4& value) override;

    /// Null for a camera that draws to the screen.
    const std::shared_ptr<Texture>& TargetTexture();
    /// Draws into a texture of this size in layout units; its pixels follow the screen's. Zero for the screen.
    void SetTargetSize(Vec2 size) { m_targetSize = size; }
    /// Of the screen or the texture.
    glm::ivec2 PixelSize() const;

    Mat4 ViewProjection() const;
    /// From pixels of the screen, and in z a distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
    /// The world's length of one pixel at that distance in front of the camera.
    float PixelLength(float distance) const;

    bool IsOrthographic = false;
    /// Half the height that an orthographic camera sees.
    float OrthographicSize = 1;
    /// From the bottom to the top, in degrees.
    float FieldOfView = 60;
    float Near = 0.1f;
    float Far = 1000;
    /// Cameras draw in rising order.
    int Depth = 0;
    LayerSet Layers{LayerMask(Layer::Default) | LayerMask(Layer::Water)};
    /// What the first camera of the screen, or of a texture, starts from.
    Color Background{0, 0, 0, 0};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasTarget() const { return m_targetSize.x > 0 && m_targetSize.y > 0; }

    Vec2 m_targetSize{0};
    std::shared_ptr<Texture> m_target;
};
