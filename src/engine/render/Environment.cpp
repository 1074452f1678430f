/*
 * Exposes the lighting's values to layouts by name and keeps the environment in a `RunningList`
 * while it is enabled.
 */
#include "engine/render/Environment.h"

#include "engine/scene/Binder.h"
#include "engine/scene/RunningList.h"

void Environment::Bind(Binder& bind) {
    bind.Field("toSun", Light.toSun);
    bind.Field("sun", Light.sun);
    bind.Field("skyAmbient", Light.skyAmbient);
    bind.Field("groundAmbient", Light.groundAmbient);
    bind.Field("fog", Light.fog);
    bind.Field("fogStart", Light.fogStart);
    bind.Field("fogEnd", Light.fogEnd);
}

// Must stay paired with the removal in `OnDisable`, as the list is given this very object.
void Environment::OnEnable() { RunningList<Environment>::Add(*this); }

void Environment::OnDisable() { RunningList<Environment>::Remove(*this); }
