/*
 * Starts the next part of a claim effect when a clip's event calls the method by its bound name.
 */
#include "views/events/UIEventClaimRewardAniSchedule.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Binder.h"

void UIEventClaimRewardAniSchedule::Bind(Binder& bind) {
    bind(FIELD(NextPlayAnimation), FIELD(m_clip));
    bind(METHOD(StartLightAnimation));
}

void UIEventClaimRewardAniSchedule::StartLightAnimation() {
    // Without a next player the chain ends here.
    if (!NextPlayAnimation) return;
    NextPlayAnimation->SetActive(true);
    NextPlayAnimation->Play(m_clip);
}
