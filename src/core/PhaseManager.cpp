/*
 * Takes the game from one phase to the next. On start it collects the phase components in the
 * scene, initialises them and enters the first. Each later change leaves the old phase, closes the
 * popups, swaps the current id and enters the new phase, then applies the music and back panel
 * that `phaseInfo` holds for it. The clip and panel applied last are remembered, so that the next
 * change can tell what is already there.
 */
#include "core/PhaseManager.h"

#include <boost/describe/enum_to_string.hpp>

#include "base/Log.h"
#include "core/audio/AudioManager.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/TimeHelper.h"

void PhaseManager::PhaseInfo::Bind(Binder& bind) {
    bind(FIELD(phase), FIELD(bgmAudioClip));
    bind.Field("backPanel", backPanel);
}

void PhaseManager::Bind(Binder& bind) { bind(FIELD(phaseInfo)); }

void PhaseManager::OnStart() {
    for (const auto& phase : Scene::Instance().Root().GetComponentsInChildren<PhaseBase>())
        RegisterPhase(phase->Id(), phase);
    // Runs once all phases are registered, so an `OnInit` can already find any other phase through
    // `GetPhaseBase`.
    for (const auto& [id, phase] : m_dictPhase) phase->OnInit();
    ChangePhase(Phase::Initialize);
}

void PhaseManager::RegisterPhase(Phase phase, Ref<PhaseBase> phaseBase) {
    // The first component registered for an id wins.
    if (!phaseBase || m_dictPhase.contains(phase)) return;
    m_dictPhase.emplace(phase, phaseBase);
    phaseBase->SetActive(false);
}

Ref<PhaseBase> PhaseManager::GetPhaseBase(Phase phase) const {
    const auto found = m_dictPhase.find(phase);
    return found == m_dictPhase.end() ? nullptr : found->second;
}

int PhaseManager::CurrentPhaseCount() const {
    const auto phase = GetPhaseBase(m_currentPhase);
    return phase ? phase->PhaseCount() : 0;
}

void PhaseManager::ChangePhase(Phase phase, bool isSound) {
    TimeHelper::Reset();
    if (const auto old = GetPhaseBase(m_currentPhase)) old->Leave();
    UIPopupPanelManager::Instance().CloseAll();
    // Swapped before `Enter`, because `OnEnter` may itself change phase. If A goes to B and B's
    // `OnEnter` goes on to C, the inner call leaves B and makes C current; the outer call then
    // finds that B is no longer current and applies nothing.
    m_lastPhase = std::exchange(m_currentPhase, phase);

    const auto next = GetPhaseBase(phase);
    // An id with no registered phase still becomes the current one, but music and back panel stay
    // as they were.
    if (!next) return;
    next->Enter();
    // Once its screens are in, so that the time to this line of a verbose run is the time to the phase.
    Log::Debug("phase: {}", boost::describe::enum_to_string(phase, "unknown"));
    // Entering may have led on to another phase, whose music and backdrop then stay.
    if (m_currentPhase == phase) ApplyPhaseInfo(phase, isSound);
}

void PhaseManager::ChangePhase(Phase phase, const std::shared_ptr<AudioClip>& bgm) {
    // The clip goes into the table before the change, so that `ApplyPhaseInfo` finds it there. A
    // null clip leaves the phase's music as it is.
    if (bgm) {
        const auto row =
            std::find_if(phaseInfo.begin(), phaseInfo.end(), [&](const auto& each) { return each.phase == phase; });
        if (row != phaseInfo.end()) {
            row->bgmAudioClip = bgm;
        } else {
            phaseInfo.push_back({.phase = phase, .bgmAudioClip = bgm});
        }
    }
    ChangePhase(phase, false);
}

void PhaseManager::StopLastBGM() {
    if (m_lastBGMClip && AudioManager::Instance().IsPlaying(m_lastBGMClip, AudioType::BGM)) {
        AudioManager::Instance().StopBGM();
    }
}

void PhaseManager::PlayLastBGM() {
    if (m_lastBGMClip) AudioManager::Instance().PlayBGMClip(m_lastBGMClip, true);
}

void PhaseManager::BGMMute(bool isMute) {
    AudioManager& audio = AudioManager::Instance();
    if (!m_lastBGMClip || !audio.IsPlaying(m_lastBGMClip, AudioType::BGM)) return;
    if (isMute) {
        // This is the source's own volume, with the master volume already in it, so unmuting sets
        // it back unscaled.
        m_lastMuteVolume = audio.GetVolume(m_lastBGMClip);
        audio.SetVolume(m_lastBGMClip, 0);
    } else {
        audio.SetVolume(m_lastBGMClip, m_lastMuteVolume);
    }
}

void PhaseManager::ApplyPhaseInfo(Phase phase, bool isSound) {
    const auto row =
        std::find_if(phaseInfo.begin(), phaseInfo.end(), [&](const auto& each) { return each.phase == phase; });
    // A phase without a row counts as an empty one: its music is none and its back panel unset.
    const PhaseInfo info = row == phaseInfo.end() ? PhaseInfo{} : *row;

    ApplyMusic(info.bgmAudioClip, isSound);
    if (info.backPanel != m_lastPanelBackPanel) {
        std::exchange(m_lastPanelBackPanel, info.backPanel)->OutNow();
        info.backPanel->In();
    }
    AudioManager& audio = AudioManager::Instance();
    // Recomputes the volume of every music channel from the stored setting, which replaces one set
    // directly on a source, as by `BGMMute`.
    audio.BGMOnOff(audio.IsAudioPlayable(CommonDefine::ePlayerPrefType::SoundBGMLobby));
}

void PhaseManager::ApplyMusic(const std::shared_ptr<AudioClip>& clip, bool isSound) {
    AudioManager& audio = AudioManager::Instance();
    // `m_lastBGMClip` keeps the earlier clip here, so `PlayLastBGM` can still bring it back.
    if (!clip) return audio.StopBGM();
    // Compared before the member is overwritten. A tune shared by two phases plays on without
    // starting over.
    const bool isPlaying = clip == m_lastBGMClip && audio.IsPlaying(clip, AudioType::BGM);
    m_lastBGMClip = clip;
    // Without `isSound` the clip is only noted for a later `PlayLastBGM`, and whatever plays now
    // is left alone.
    if (!isSound || isPlaying) return;
    audio.StopBGM();
    audio.PlayBGMClip(clip, true);
}
