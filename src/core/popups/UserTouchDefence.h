#pragma once

#include "engine/scene/Component.h"

class Label;
class Widget;

/// Covers the screen and swallows touches while an answer is awaited, with or without a dark backing.
class UserTouchDefence final : public Component {
public:
    void Bind(Binder& bind) override;

    bool IsBlocking() const { return m_goCollider && m_goCollider->ActiveSelf(); }
    void SetCollider(bool on);
    void SetBlackBack(bool on);
    /// The backing is opaque by default, and translucent otherwise.
    void SetDefaultColor();
    void SetRewardCenterVideo();

private:
    Routine AnimateLabel();

    Ref<SceneObject> m_goCollider;
    Ref<SceneObject> m_goBlackBack;
    Ref<Widget> Back;
    Ref<Label> m_label;
};
