#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// A channel that plays one clip at a time. It keeps its own time, so it behaves the same with no sound device.
/// Switching it off stops it.
class AudioSource final : public Component {
public:
    enum class State { Stopped, Playing, Paused, Finished };

    void Bind(Binder& bind) override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    /// Another clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float Volume() const { return m_volume; }
    /// Held between 0 and 1.
    void SetVolume(float volume) { m_volume = Clamp01(volume); }
    float Pitch() const { return m_pitch; }
    /// The speed of playing, at once; 1 is as recorded.
    void SetPitch(float pitch);

    /// Goes on after a pause, else starts from the beginning. Does nothing without a clip or while switched off.
    void Play();
    void Pause();
    void Stop() { m_state = State::Stopped; }
    bool IsPlaying() const { return m_state == State::Playing; }

    State GetState() const { return m_state; }
    /// Rises whenever the source starts from the beginning.
    int StartCount() const { return m_startCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    bool m_playOnEnable = false;
    float m_volume = 1;
    float m_pitch = 1;
    State m_state = State::Stopped;
    float m_time = 0;
    int m_startCount = 0;
};
