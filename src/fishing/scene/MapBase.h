#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/SceneComponent.h"

class AudioClip;

/// The sound of a place: one looping background clip and any number of looping ambient clips.
class MapBase final : public SceneComponent {
public:
    struct SoundData {
        std::shared_ptr<AudioClip> m_AudioClip;
        float m_AudioVolume = 1;
        float m_AudioPitch = 1;

        void Bind(Binder& bind);
    };

    void Bind(Binder& bind) override;

    /// Fades every ambient clip out, one volume unit a second.
    void PlayFaceOutAMB();
    /// Starts the stopped ambient clips again and fades them in.
    void PlayFaceInAMB();

    SoundData m_BGMSoundData;
    std::vector<SoundData> m_AmbSoundData;

private:
    void OnWake() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    float m_BGMPreVolume = 0;
    /// Only the ambient clips that were started have an entry.
    std::map<int, float> m_AMBPreVolume;
};
