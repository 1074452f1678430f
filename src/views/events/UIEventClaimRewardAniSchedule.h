#pragma once

#include <string>

#include "engine/scene/Component.h"

class AnimationPlayer;

/// Chains the claim effect: a clip's event calls `StartLightAnimation`, which plays the next part of the effect.
class UIEventClaimRewardAniSchedule final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Plays the next clip, when there is one.
    void StartLightAnimation();

private:
    Ref<AnimationPlayer> NextPlayAnimation;
    /// The next player's own first clip when empty.
    std::string m_clip;
};
