#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/PhaseBase.h"
#include "core/SingletonComponent.h"
#include "core/popups/UIPopupPanel.h"
#include "engine/audio/AudioClip.h"

/// Registers the scene's phases on its first frame, enters `Initialize`, and performs every later change of phase.
class PhaseManager final : public SingletonComponent<PhaseManager> {
public:
    using Phase = CommonDefine::Phase;

    /// A phase's music and backdrop; either may be missing.
    struct PhaseInfo {
        void Bind(Binder& bind);

        Phase phase = Phase::None;
        std::shared_ptr<AudioClip> bgmAudioClip;
        Ref<UIPopupPanel> backPanel;
    };

    void Bind(Binder& bind) override;

    /// Leaves the current phase, closes every screen and enters `phase`, which may be the same one.
    void ChangePhase(Phase phase, bool isSound = true);
    /// Gives the phase other music from now on, then changes phase without starting it.
    void ChangePhase(Phase phase, const std::shared_ptr<AudioClip>& bgm);
    /// Adds a phase that is not yet known and switches its object off; a missing phase is ignored.
    void RegisterPhase(Phase phase, Ref<PhaseBase> phaseBase);

    /// Asked when a sound setting changes; this game has no phase that counts as in play.
    bool IsInGamePhase(bool /*excludeResult*/, bool /*ignoreBackbutton*/) const { return false; }
    bool IsInGameResult(Phase /*phase*/) const { return false; }

    /// These act on the last phase music only, while it is the one that plays.
    void StopLastBGM();
    void PlayLastBGM();
    /// Muting remembers the music's volume; unmuting gives it back.
    void BGMMute(bool isMute);

    Phase CurrentPhase() const { return m_currentPhase; }
    Phase LastPhase() const { return m_lastPhase; }
    int CurrentPhaseCount() const;
    bool IsTitle() const { return m_currentPhase == Phase::Title; }
    bool IsMainMenu() const { return m_currentPhase == Phase::MainMenu; }
    Ref<PhaseBase> GetPhaseBase(Phase phase) const;

    std::vector<PhaseInfo> phaseInfo;

private:
    void OnStart() override;
    void ApplyPhaseInfo(Phase phase, bool isSound);
    void ApplyMusic(const std::shared_ptr<AudioClip>& clip, bool isSound);

    std::map<Phase, Ref<PhaseBase>> m_dictPhase;
    Phase m_lastPhase = Phase::None;
    Phase m_currentPhase = Phase::None;
    Ref<UIPopupPanel> m_lastPanelBackPanel;
    std::shared_ptr<AudioClip> m_lastBGMClip;
    float m_lastMuteVolume = 1;
};
