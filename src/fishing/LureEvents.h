#pragma once

#include "engine/scene/Binder.h"

/// On the lure's carrier: passes the throw clip's events on to the line of the rod in use.
class LureEvents final : public Component {
public:
    void Bind(Binder& bind) override { bind(METHOD(OnFishThrowAni)); }

private:
    void OnFishThrowAni();
};
