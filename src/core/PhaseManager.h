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
};
