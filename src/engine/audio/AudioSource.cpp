/*
 * Keeps a clip's playing position by its own clock and moves a small state machine between
 * stopped, playing, paused and finished. `OnFrame` advances the time only while playing, so a
 * pause holds its place.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/scene/RunningList.h"

void AudioSource::Bind(Binder& bind) {
    bind.Field("clip", m_clip);
    bind.Field("loop", m_loop);
    bind.Field("volume", m_volume);
    bind.Field("pitch", m_pitch);
    bind.Field("playOnEnable", m_playOnEnable);
    bind(METHOD(Play), METHOD(Stop));
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != m_clip) Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetPitch(float pitch) {
    constexpr float kLowestPitch = 0.01f;
    // Zero, negative and NaN pitches all fail the comparison and become 0.01, so time still moves
    // forward.
    m_pitch = pitch > kLowestPitch ? pitch : kLowestPitch;
}

void AudioSource::Play() {
    if (!m_clip || !IsRunning()) return;
    if (m_state != State::Paused) {
        m_time = 0;
        ++m_startCount;
    }
    m_state = State::Playing;
}

void AudioSource::Pause() {
    if (IsPlaying()) m_state = State::Paused;
}

void AudioSource::OnEnable() {
    RunningList<AudioSource>::Add(*this);
    if (m_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    RunningList<AudioSource>::Remove(*this);
    Stop();
}

void AudioSource::OnFrame() {
    if (!IsPlaying()) return;
    m_time += Time().UnscaledDelta() * m_pitch;
    const float length = m_clip->Length();
    if (m_time < length) return;
    if (m_loop && length > 0) {
        // The remainder keeps the overshoot: at 4.5 s in a 2 s clip it gives 0.5. An empty clip
        // finishes instead, as `fmod` by zero is NaN.
        m_time = std::fmod(m_time, length);
    } else {
        m_state = State::Finished;
    }
}
