#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/CommonDefine.h"
#include "core/SingletonComponent.h"
#include "engine/audio/AudioSource.h"

/// In a search `None` stands for every kind; played, it is music.
enum class AudioType { Effect, Voice, BGM, None };

/// Plays every sound of the game on three fixed pools of channels, at the volumes that the player has set.
class AudioManager final : public SingletonComponent<AudioManager> {
public:
    using Clip = std::shared_ptr<AudioClip>;

    void Bind(Binder& bind) override;

    /// A sound setting from 0 to 1. One that was never set becomes 1.
    float IsAudioPlayable(CommonDefine::ePlayerPrefType type);
    /// Stores a sound setting and applies it.
    void SetEnable(CommonDefine::ePlayerPrefType type, float volume);
    void EffectOnOff(float volume) { SetMasterVolume(AudioType::Effect, volume); }
    void BGMOnOff(float volume) { SetMasterVolume(AudioType::BGM, volume); }
    void VoiceOnOff(bool isOn) { SetMasterVolume(AudioType::Voice, isOn ? 1 : 0); }
    float MasterVolume(AudioType type) const { return m_masterVolumes[static_cast<size_t>(type)]; }
    bool IsOnAudioType(AudioType type) const { return MasterVolume(type) > 0; }

    /// Unset when nothing plays: no clip, effects are muted, or every channel of the kind is busy.
    Ref<AudioSource> PlayAudioClip(const Clip& clip, bool isLoop, AudioType type, float volume = 1, float pitch = 1);
    Ref<AudioSource> PlayAudioClip(const Clip& clip, AudioType type = AudioType::Effect) {
        return PlayAudioClip(clip, false, type);
    }
    Ref<AudioSource> PlayBGMClip(const Clip& clip, bool isLoop) { return PlayAudioClip(clip, isLoop, AudioType::BGM); }
    void PlayBuySound() { PlayAudioClip(m_BuyAudioClip); }

    /// The first channel on which the clip was the last to start, playing or not.
    Ref<AudioSource> FindAudioSource(const Clip& clip, AudioType type = AudioType::None) const;
    bool IsPlaying(const Clip& clip, AudioType type) const { return FindAudioSource(clip, type)->IsPlaying(); }
    float GetVolume(const Clip& clip) const;
    void SetVolume(const Clip& clip, float volume);

    void StopAudioClip(const Clip& clip, AudioType type) { FindAudioSource(clip, type)->Stop(); }
    void StopAudioClip(AudioType type);
    void StopBGM();
    /// Ends the fades too.
    void StopAllAudioClip();
    /// Stops every channel.
    void Initialize();

    /// Starts a stopped clip again and raises it to its volume, by `speed` a second.
    void PlayFaceIn(const Clip& clip, float speed);
    void PlayFaceOut(const Clip& clip, float speed);
    void StopFadeAudioSource(Ref<AudioSource> source);

    /// These act on every music channel; with a clip, on those that hold it.
    void BGMVolume(float volume);
    void BGMPitch(float pitch);
    void PauseBGM(const Clip& clip = nullptr);
    void ResumeBGM(const Clip& clip = nullptr);
    /// Lets the music's pitch drift up and down.
    void StartBGMPitchFlow();
    void StopBGMPitchFlow();
    /// Fades the music out and stops it.
    void StopFadeBGM();
    void StopFadeBGMRoutine() { m_fadeBgm.Stop(); }

private:
    struct Channel {
        Ref<AudioSource> source;
        AudioType type;
        /// Before the master volume.
        float requestedVolume = 1;
    };

    void OnAwake() override;
    void SetMasterVolume(AudioType type, float volume);
    const Channel* FindChannel(const Clip& clip, AudioType type) const;
    Refs<AudioSource> Sources(AudioType type, const Clip& clip = nullptr) const;

    Routine FadeIn(const Channel* channel, float speed);
    Routine FadeOut(Ref<AudioSource> source, float speed);
    Routine FadeOutMusic();
    Routine FlowPitch();

    Clip m_BuyAudioClip;
    /// Music, then effects, then voices. It never changes size once built.
    std::vector<Channel> m_channels;
    /// By `AudioType`.
    std::array<float, 4> m_masterVolumes{1, 1, 1, 0};
    RoutineHandle m_pitchFlow;
    RoutineHandle m_fadeBgm;
};
