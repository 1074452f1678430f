#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Binder.h"

/// When switched on, plays the named clips one after another; without names, all of the player's.
class AniSequencePlayer final : public Component {
public:
    void Bind(Binder& bind) override { bind(FIELD(m_Animation), FIELD(m_ListAniName)); }

private:
    void OnEnable() override {
        if (m_ListAniName.empty()) {
            for (const auto& clip : m_Animation->Clips()) m_ListAniName.push_back(clip->Name());
        }
        StartRoutine(Play(m_ListAniName));
    }

    Routine Play(std::vector<std::string> names) {
        for (const std::string& name : names) {
            m_Animation->Play(name);
            while (m_Animation->IsPlaying(name)) co_await NextFrame{};
        }
    }

    Ref<AnimationPlayer> m_Animation;
    std::vector<std::string> m_ListAniName;
};
