#pragma once

#include "core/SceneComponent.h"
#include "engine/ui/widgets/Label.h"

/// An animated variant of the reconnecting sign, with the seconds spent waiting. The layout that holds it starts it.
class PanelFloatingNetworkPlayer final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Plays the show clip and counts the seconds from now.
    void ShowFloatingNetwork();
    /// Stops the count and plays the hide clip, after which the component switches itself off.
    void HideFloatingNetwork();

    bool IsIntro() const { return m_IsIntro; }

private:
    void AnimationPlay(bool isIntro);
    void OnAnimationEnd();
    Routine CountTime();

    Ref<Label> m_Time;
    Ref<AnimationPlayer> m_Animation;
    std::string m_IntroAniClip;
    std::string m_OutroAniClip;
    bool m_IsIntro = false;
};
