#pragma once

#include "core/audio/AudioManager.h"

/// Fades a random tune in when nobody has touched the screen for a while, and out again at the next touch.
class BGMManager final : public SingletonComponent<BGMManager> {
public:
    void Bind(Binder& bind) override;

    std::vector<AudioManager::Clip> m_BGMAudioClips;
    float m_PlayBGMDelayTime = 15;

private:
    void OnFrame() override;
    void Fade();
    void CountIdleTime();

    Ref<AudioSource> m_source;
    float m_idleTime = 0;
    float m_level = 0;
    bool m_fadingOut = false;
};
