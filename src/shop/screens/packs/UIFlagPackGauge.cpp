/*
 * Plays the fill and flag animations of one cell and reports the end of each through a one-shot
 * callback. A watching routine per animation polls it frame by frame, and stopping an animation
 * stops its watch too, so a stopped one reports nothing.
 */
#include "shop/screens/packs/UIFlagPackGauge.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Binder.h"

void UIFlagPackGauge::Bind(Binder& bind) {
    bind(FIELD(m_goGauge), FIELD(m_goFlag), FIELD(m_AniGauge), FIELD(m_AniFlag));
}

void UIFlagPackGauge::PlayAniGauge(Finished CallbackAniGauge) {
    m_CallbackAniGauge = nullptr;
    if (!m_AniGauge) return;
    m_CallbackAniGauge = std::move(CallbackAniGauge);
    m_AniGauge->Stop();
    m_AniGauge->Play();
    m_gaugeWatch.Stop();
    m_gaugeWatch = StartRoutine(Watch(m_AniGauge, &m_CallbackAniGauge));
}

void UIFlagPackGauge::PlayAniFlag(Finished CallbackAniFlag) {
    m_CallbackAniFlag = nullptr;
    if (!m_AniFlag) return;
    m_CallbackAniFlag = std::move(CallbackAniFlag);
    m_AniFlag->Stop();
    m_AniFlag->Play();
    m_flagWatch.Stop();
    m_flagWatch = StartRoutine(Watch(m_AniFlag, &m_CallbackAniFlag));
}

void UIFlagPackGauge::StopAniGauge() {
    m_AniGauge->Stop();
    m_gaugeWatch.Stop();
}

void UIFlagPackGauge::StopAniFlag() {
    m_AniFlag->Stop();
    m_flagWatch.Stop();
}

Routine UIFlagPackGauge::Watch(Ref<AnimationPlayer> animation, Finished* callback) {
    while (animation->IsPlaying()) co_await NextFrame{};
    // The member is emptied before the call, so a callback that plays this cell again keeps the
    // new callback it stores.
    std::exchange(*callback, nullptr)(m_SlotIndex);
}
