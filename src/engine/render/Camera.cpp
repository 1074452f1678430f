/*
 * Turns a camera's settings and its object's pose into matrices, pixel sizes and conversions
 * between screen and world. `PixelSize` is the base: the aspect, the world's length of a pixel and
 * the centre of the screen all follow from it, so a camera with a target works in that texture's
 * pixels. Enabled cameras stand in a `RunningList`.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "base/text/Text.h"
#include "engine/device/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"
#include "engine/scene/LayerNames.h"
#include "engine/scene/RunningList.h"

// `value` is written only once every word has parsed, so a bad name leaves it as it was. Text
// without words gives an empty mask.
bool ParseValue(std::string_view text, LayerSet& value) {
    LayerSet layers;
    for (const std::string_view name : SplitWords(text)) {
        Layer layer{};
        if (!ParseValue(name, layer)) return false;
        layers.mask |= LayerMask(layer);
    }
    value = layers;
    return true;
}

void Camera::Bind(Binder& bind) {
    bind.Field("orthographic", IsOrthographic);
    bind.Field("orthographicSize", OrthographicSize);
    bind.Field("fieldOfView", FieldOfView);
    bind.Field("near", Near);
    bind.Field("far", Far);
    bind.Field("depth", Depth);
    bind.Field("layers", Layers);
    bind.Field("background", Background);
    bind.Field("targetSize", m_targetSize);
}

bool Camera::Animate(std::string_view property, const Vec4& value) {
    if (property != "fieldOfView") return false;
    FieldOfView = value.x;
    return true;
}

const std::shared_ptr<Texture>& Camera::TargetTexture() {
    if (!HasTarget()) {
        // Lets go of this camera's share of the texture once the target size is no longer positive
        // on both axes.
        m_target = nullptr;
    } else if (!m_target) {
        m_target = Texture::RenderTarget(PixelSize());
    } else {
        // Asked on each call, so that the texture follows changes of the target size or the
        // screen's scale.
        m_target->ResizeTarget(PixelSize());
    }
    return m_target;
}

glm::ivec2 Camera::PixelSize() const {
    // Twice the pixels that show it: shrinking smooths the edges on any device.
    constexpr float kOversampling = 2;
    const Screen& screen = Screen::Instance();
    // At a scale of 1.5, a target of 100 by 50 gets 300 by 150 pixels. The lower bound of 1 keeps
    // a tiny target from rounding to nothing.
    return HasTarget() ? glm::max(glm::ivec2(glm::round(m_targetSize * screen.Scale()) * kOversampling), 1)
                       : screen.Size();
}

Mat4 Camera::ViewProjection() const {
    // Held as floats, since dividing the integer sizes would cut the aspect to a whole number.
    const Vec2 size = PixelSize();
    const float aspect = size.x / size.y;
    const Vec2 half = Vec2(aspect, 1) * OrthographicSize;
    const Mat4 projection = IsOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near, Far)
                                           : glm::perspectiveLH_NO(glm::radians(FieldOfView), aspect, Near, Far);
    // The view undoes the object's pose: first its position, then its rotation, whose conjugate is
    // its inverse while the quaternion has unit length.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

float Camera::PixelLength(float distance) const {
    // In perspective the visible height grows with distance and is zero at the eye; an
    // orthographic size of 5 over 1000 pixels gives 0.01 at any distance.
    const float halfHeight = IsOrthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
    return 2 * halfHeight / static_cast<float>(PixelSize().y);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 fromCentre = Vec2(point) - Vec2(PixelSize()) / 2.0f;
    // `point.z` is measured along the camera's z axis, not along the slanted line to the point.
    return Object().Position() + Object().Rotation() * Vec3(fromCentre * PixelLength(point.z), point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    const float pixel = PixelLength(seen.z);
    // At the eye's own depth a perspective pixel has no length, so the centre is returned instead
    // of dividing by zero.
    return {Vec2(PixelSize()) / 2.0f + (pixel != 0 ? Vec2(seen) / pixel : Vec2(0)), seen.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, Near});
    // Two depths under the same pixel give the direction for both projections: parallel rays when
    // orthographic, spreading ones in perspective. `Near` and `Far` must differ, or there is
    // nothing to normalize.
    return {origin, glm::normalize(ScreenToWorldPoint({point, Far}) - origin)};
}

void Camera::OnEnable() { RunningList<Camera>::Add(*this); }

void Camera::OnDisable() { RunningList<Camera>::Remove(*this); }
