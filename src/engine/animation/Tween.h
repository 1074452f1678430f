#pragma once

#include <boost/describe/enum.hpp>

#include "base/Event.h"
#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

BOOST_DEFINE_ENUM_CLASS(TweenLoop, Once, Loop, PingPong)

/// Moves one value of its object between two ends on unscaled time. It runs while it is enabled, and disables itself
/// when it arrives.
class Tween : public Component {
public:
    void Bind(Binder& bind) override;

    /// These go on from where the tween stands.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Back to the start of the present direction, delay included, without starting or stopping.
    void ResetToBeginning();
    /// Forwards from the start.
    void Restart();
    /// To the end of the present direction, where it stops and raises `Finished`.
    void JumpToEnd();
    /// Shows the value at a share of the way from `from` to `to`.
    void Sample(float factor);

    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    TweenLoop loop = TweenLoop::Once;
    Event<> Finished;

protected:
    virtual void Apply(float /*share*/) {}
    void OnEnable() override;
    void OnFrame() override;

private:
    void Play(bool forward);

    bool m_restartOnEnable = false;
    bool m_forward = true;
    bool m_arrived = false;
    float m_factor = 0;
    float m_waited = 0;
};

/// A tween between two values.
template <class Value>
class TweenOf : public Tween {
public:
    void Bind(Binder& bind) override;

    Value from{};
    Value to{};

protected:
    Value At(float share) const { return from + (to - from) * share; }
};

/// The local position.
class TweenPosition final : public TweenOf<Vec3> {
    void Apply(float share) override { Object().SetLocalPosition(At(share)); }
};

/// The local Euler angles.
class TweenRotation final : public TweenOf<Vec3> {
    void Apply(float share) override { Object().SetLocalEulerAngles(At(share)); }
};

class TweenScale final : public TweenOf<Vec3> {
    void Apply(float share) override { Object().SetLocalScale(At(share)); }
};

class TweenAlpha final : public TweenOf<float> {
    void Apply(float share) override;
};
