/*
 * Steps a factor between 0 and 1 each frame, eases it and hands the share to the subclass's
 * `Apply`. Playing in reverse lowers the factor and leaves the two ends as they are. `Sample`
 * clears `m_arrived`, so `JumpToEnd` sets it only after sampling.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/Animatable.h"
#include "engine/scene/Binder.h"

void Tween::Bind(Binder& bind) {
    bind(FIELD(duration), FIELD(delay), FIELD(ease), FIELD(loop));
    bind.Field("restartOnEnable", m_restartOnEnable);
}

void Tween::Play(bool forward) {
    m_forward = forward;
    m_arrived = false;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    m_waited = 0;
    Sample(m_forward ? 0 : 1);
}

void Tween::Restart() {
    PlayForward();
    ResetToBeginning();
}

void Tween::JumpToEnd() {
    Sample(m_forward ? 1 : 0);
    m_waited = 0;
    // One that restarts whenever it is shown has to stay enabled to hear of it.
    m_arrived = true;
    if (!m_restartOnEnable) SetEnabled(false);
    // Raised last, so that a handler may start the tween again without its being disabled here.
    Finished();
}

void Tween::Sample(float factor) {
    m_arrived = false;
    m_factor = Clamp01(factor);
    Apply(ApplyEase(ease, m_factor));
}

void Tween::OnEnable() {
    if (m_restartOnEnable) ResetToBeginning();
}

void Tween::OnFrame() {
    if (m_arrived) return;
    m_waited += Time().UnscaledDelta();
    // Looping does not reset `m_waited`, so the delay is not repeated between rounds.
    if (m_waited < delay) return Sample(m_factor);

    const float step = duration > 0 ? Time().UnscaledDelta() / duration : 1;
    const float factor = m_forward ? m_factor + step : m_factor - step;
    if (m_forward ? factor < 1 : factor > 0) return Sample(factor);
    switch (loop) {
        case TweenLoop::Once: return JumpToEnd();
        case TweenLoop::Loop: return Sample(factor - std::floor(factor));
        // The overshoot is reflected: 1.2 turns back to 0.8, and -0.2 turns forward to 0.2.
        case TweenLoop::PingPong: m_forward = !m_forward; return Sample(m_forward ? -factor : 2 - factor);
    }
}

template <class Value>
void TweenOf<Value>::Bind(Binder& bind) {
    Tween::Bind(bind);
    bind(FIELD(from), FIELD(to));
}

// `Bind` is defined in this source file, so another value type needs its own line here.
template class TweenOf<float>;
template class TweenOf<Vec3>;

void TweenAlpha::Apply(float share) { Animatable::Drive(Object(), "alpha", Vec4(At(share))); }
