#pragma once

#include "engine/scene/Component.h"

/// Moves the waves of the water material on its object, for all who share that material.
class WaterShader final : public Component {
protected:
    void OnFrame() override;
};
