#pragma once

#include "engine/scene/Component.h"

/// The light and the haze that a camera sees things in.
struct Lighting {
    /// From the scene towards the sun.
    Vec3 toSun{-0.35f, 0.75f, -0.55f};
    Color sun{0.42f, 0.40f, 0.34f};
    /// What falls on faces that look up, and on those that look down.
    Color skyAmbient{0.72f, 0.75f, 0.80f};
    Color groundAmbient{0.62f, 0.64f, 0.68f};
    /// Its alpha is how thick the fog is from `fogEnd` on.
    Color fog{1, 1, 1, 0};
    float fogStart = 50;
    float fogEnd = 500;
};

/// Gives its lighting to the cameras that see its layer. The one switched on last holds.
class Environment final : public Component {
public:
    void Bind(Binder& bind) override;

    Lighting Light;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
