/*
 * Counts idle time while no tune is held; once `m_source` is set, moves its volume level by the
 * frame's time, so a full fade lasts one second. At level 0 after a touch the source is released
 * and counting starts again.
 */
#include "core/audio/BGMManager.h"

#include "base/Random.h"
#include "core/util/InputHelper.h"
#include "engine/scene/Binder.h"

void BGMManager::Bind(Binder& bind) { bind(FIELD(m_BGMAudioClips), FIELD(m_PlayBGMDelayTime)); }

void BGMManager::OnFrame() {
    if (InputHelper::IsPress()) {
        m_idleTime = 0;
        // Stays set after the touch ends; only the next tune clears it.
        m_fadingOut = true;
    } else if (!m_source) {
        CountIdleTime();
    }
    if (m_source) Fade();
}

void BGMManager::CountIdleTime() {
    m_idleTime += Time().Delta();
    if (m_idleTime < m_PlayBGMDelayTime || m_BGMAudioClips.empty()) return;
    m_idleTime = 0;
    m_fadingOut = false;
    const int choice = Service<Random>().Range(0, static_cast<int>(m_BGMAudioClips.size()));
    // Unset if every music channel is busy; the next try then comes after another full delay.
    m_source = AudioManager::Instance().PlayBGMClip(m_BGMAudioClips[choice], true);
}

void BGMManager::Fade() {
    m_level = Clamp01(m_level + (m_fadingOut ? -Time().Delta() : Time().Delta()));
    m_source->SetVolume(m_level * AudioManager::Instance().MasterVolume(AudioType::BGM));
    if (m_fadingOut && m_level == 0) std::exchange(m_source, nullptr)->Stop();
}
