/*
 * Starts a place's looping clips on waking, restarts a clip whose volume setting has changed, and
 * stops them when the place goes. `m_BGMPreVolume` and `m_AMBPreVolume` hold the volume each clip
 * was last started with, and `OnLateFrame` compares them with the current settings.
 */
#include "fishing/scene/MapBase.h"

#include "core/audio/AudioManager.h"

namespace {

constexpr float kFadeSpeed = 1;

void Start(const MapBase::SoundData& sound) {
    AudioManager::Instance().PlayAudioClip(sound.m_AudioClip, true, AudioType::BGM, sound.m_AudioVolume,
                                           sound.m_AudioPitch);
}

void Stop(const MapBase::SoundData& sound) {
    AudioManager::Instance().StopAudioClip(sound.m_AudioClip, AudioType::BGM);
}

}  // namespace

void MapBase::SoundData::Bind(Binder& bind) { bind(FIELD(m_AudioClip), FIELD(m_AudioVolume), FIELD(m_AudioPitch)); }

void MapBase::Bind(Binder& bind) {
    bind.Field("m_BGMSoundData", m_BGMSoundData);
    bind.Field("m_AmbSoundData", m_AmbSoundData);
}

void MapBase::OnWake() {
    if (m_BGMSoundData.m_AudioClip) {
        Start(m_BGMSoundData);
        m_BGMPreVolume = m_BGMSoundData.m_AudioVolume;
    }
    for (int i = 0; i < static_cast<int>(m_AmbSoundData.size()); ++i) {
        if (!m_AmbSoundData[i].m_AudioClip) continue;
        Start(m_AmbSoundData[i]);
        // The key is the position in `m_AmbSoundData`, so that list must not shrink or be
        // reordered afterwards.
        m_AMBPreVolume[i] = m_AmbSoundData[i].m_AudioVolume;
    }
}

void MapBase::OnLateFrame() {
    // A new volume restarts the clip from its beginning; a new pitch alone restarts nothing.
    if (m_BGMSoundData.m_AudioClip && m_BGMPreVolume != m_BGMSoundData.m_AudioVolume) {
        Stop(m_BGMSoundData);
        Start(m_BGMSoundData);
        m_BGMPreVolume = m_BGMSoundData.m_AudioVolume;
    }
    // `volume` refers to the map's own value, so the assignment below records the restart. Going
    // from 1 to 0.5 restarts the clip once; without the record it would restart each frame.
    for (auto& [index, volume] : m_AMBPreVolume) {
        const SoundData& sound = m_AmbSoundData[index];
        if (!sound.m_AudioClip || volume == sound.m_AudioVolume) continue;
        Stop(sound);
        Start(sound);
        volume = sound.m_AudioVolume;
    }
}

// The loops play through the shared `AudioManager`, so they are ended here, not left to this
// component's members.
void MapBase::OnDestroy() {
    if (m_BGMSoundData.m_AudioClip) Stop(m_BGMSoundData);
    for (const auto& [index, volume] : m_AMBPreVolume) Stop(m_AmbSoundData[index]);
}

void MapBase::PlayFaceOutAMB() {
    // Entries without a clip were never started, so there is nothing to fade.
    for (const SoundData& sound : m_AmbSoundData) {
        // The fade is given just the clip and leaves `m_AudioVolume` as it is, so `OnLateFrame`
        // sees no change and does not restart it.
        if (sound.m_AudioClip) AudioManager::Instance().PlayFaceOut(sound.m_AudioClip, kFadeSpeed);
    }
}

void MapBase::PlayFaceInAMB() {
    for (const SoundData& sound : m_AmbSoundData) {
        if (sound.m_AudioClip) AudioManager::Instance().PlayFaceIn(sound.m_AudioClip, kFadeSpeed);
    }
}
