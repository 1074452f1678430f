#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"

// Components whose methods a clip's events call by name.

class AnimationEventAudio final : public Component {
public:
    void Bind(Binder& bind) override { bind(FIELD(eventAudioClip), METHOD(PlayAudio)); }

private:
    void PlayAudio() { AudioManager::Instance().PlayAudioClip(eventAudioClip); }

    AudioManager::Clip eventAudioClip;
};

/// Calls the target's method that the event names by its place in the list.
class AnimationEventFunction : public Component {
public:
    void Bind(Binder& bind) override { bind(FIELD(m_Target), FIELD(m_Functions), METHOD(DoEvent)); }

protected:
    /// False when there is no name at that place.
    bool DoEvent(size_t index) {
        if (!m_Target || index >= m_Functions.size() || m_Functions[index].empty()) return false;
        m_Target->SendMessage(m_Functions[index]);
        return true;
    }

    Ref<SceneObject> m_Target;
    std::vector<std::string> m_Functions;
};

/// Calls all the listed methods of the target or, with `m_isUseIndex`, the next one at each event.
class AnimationEventListener final : public AnimationEventFunction {
public:
    void Bind(Binder& bind) override {
        bind(FIELD(m_Target), FIELD(m_Functions), FIELD(m_isUseIndex), METHOD(DoEvent));
    }

private:
    void OnEnable() override { m_index = 0; }
    void DoEvent() {
        if (!m_isUseIndex) {
            for (size_t i = 0; i < m_Functions.size(); ++i) AnimationEventFunction::DoEvent(i);
        } else if (AnimationEventFunction::DoEvent(m_index)) {
            ++m_index;
        }
    }

    bool m_isUseIndex = false;
    size_t m_index = 0;
};

/// `Play1` to `Play5` play the groups `particle1` to `particle5`.
class AnimationEventParticle final : public Component {
public:
    void Bind(Binder& bind) override {
        for (size_t i = 0; i < m_groups.size(); ++i) {
            bind.Field(kFields[i], m_groups[i]);
            bind(NamedMethod{kMethods[i], {this, [this, i] { Play(i); }}});
        }
    }

private:
    static constexpr std::array kFields{"particle1", "particle2", "particle3", "particle4", "particle5"};
    static constexpr std::array kMethods{"Play1", "Play2", "Play3", "Play4", "Play5"};

    void Play(size_t group) {
        for (const auto& particles : m_groups[group]) particles->Play();
    }

    std::array<Refs<ParticleSystem>, kFields.size()> m_groups;
};
