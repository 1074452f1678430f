#pragma once

#include "engine/ui/Widget.h"

class Camera;

/// The top of the interface: a widget of the screen's size under which one layout unit is one local unit.
/// Its parent carries the orthographic UI camera, which sees two world units from top to bottom.
class UIRoot : public Widget {
public:
    /// The world's root, made on first use. Put screens under its object.
    static UIRoot& Instance();

    Ref<Camera> GetCamera() const;

    static Vec3 ScreenToWorld(Vec2 pixels);
    static Vec2 WorldToScreen(Vec3 world);
};
