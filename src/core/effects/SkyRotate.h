#pragma once

#include "core/SceneComponent.h"

/// Turns its object slowly about the vertical axis.
class SkyRotate final : public SceneComponent {
public:
    void Bind(Binder& bind) override { bind(FIELD(m_Rotate)); }

private:
    void OnFrame() override {
        if (m_Rotate != 0) SetRotation(glm::normalize(FromEuler({0, Time().Delta() / m_Rotate, 0}) * Rotation()));
    }

    /// Seconds for one degree.
    int m_Rotate = 1;
};
