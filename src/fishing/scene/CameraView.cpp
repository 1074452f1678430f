/*
 * Plays the fishing camera's clips and the landing effects and sounds, which callers pick by size
 * class. `OnWake` hides the effects and fills in sounds the layout left out, so the later calls
 * find their lists ready. A missing clip, effect or sound is skipped, so a layout may leave some
 * out.
 */
#include "fishing/scene/CameraView.h"

#include "core/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetLibrary.h"
#include "engine/render/Camera.h"

namespace {

constexpr size_t kSizeClasses = 3;

}  // namespace

void CameraView::Bind(Binder& bind) {
    bind(FIELD(m_MainCamera), FIELD(m_MainCameraAni));
    bind.Field("m_CameraFinishAni", m_CameraFinishAni);
    bind.Field("m_CameraShakeAni", m_CameraShakeAni);
    bind.Field("m_CameraLodStartAni", m_CameraLodStartAni);
    bind.Field("m_CameraLodEndAni", m_CameraLodEndAni);
    bind.Field("m_ResultEffects", m_ResultEffects);
    bind.Field("m_ResultSounds", m_ResultSounds);
    bind.Field("m_FreshSounds", m_FreshSounds);
}

void CameraView::OnWake() {
    m_ResultEffects.SetActive(false);
    // Sounds that the layout did not give are taken from the built-in sounds by name, smallest class first.
    if (m_ResultSounds.empty()) {
        for (const std::string_view name : {"Sounds/Result0", "Sounds/Result1", "Sounds/Result2"}) {
            m_ResultSounds.push_back(Resources().Load<AudioClip>(name));
        }
    }
    // All three size classes share the one loaded clip.
    if (m_FreshSounds.empty()) m_FreshSounds.assign(kSizeClasses, Resources().Load<AudioClip>("Sounds/Fresh"));
}

void CameraView::PlayClip(const std::string& name) {
    if (m_MainCameraAni->FindClip(name)) m_MainCameraAni->Play(name);
}

void CameraView::OnShakeAni() {
    if (!m_MainCameraAni->IsPlaying()) PlayClip(m_CameraShakeAni);
}

void CameraView::OnInitCameraAni() {
    // Without the start clip the camera keeps whatever it is playing; the check must come before
    // `Stop`.
    if (!m_MainCameraAni->FindClip(m_CameraLodStartAni)) return;
    m_MainCameraAni->Stop();
    m_MainCameraAni->Pose(m_CameraLodStartAni, 0);
}

// An index that matches no effect, such as -1, switches them all off.
void CameraView::OnResultEffect(int index) {
    for (int i = 0; i < m_ResultEffects.Count(); ++i) {
        if (!m_ResultEffects[i]) continue;
        if (i == index) {
            StartRoutine(Restart(m_ResultEffects[i]));
        } else {
            m_ResultEffects[i]->SetActive(false);
        }
    }
}

// `effect` is taken by value because the routine goes on after the caller's loop has ended; a
// reference could dangle by the next frame.
Routine CameraView::Restart(Ref<SceneObject> effect) {
    // Switched off for a frame, its particles play from the start.
    effect->SetActive(false);
    co_await NextFrame{};
    effect->SetActive(true);
}

// The range is tested before the element is read, so a negative index, one past the end or an
// empty slot plays nothing.
void CameraView::PlayIndexed(const std::vector<std::shared_ptr<AudioClip>>& clips, int index) {
    if (index < 0 || index >= static_cast<int>(clips.size()) || !clips[index]) return;
    AudioManager::Instance().PlayAudioClip(clips[index], false, AudioType::Effect, 1, 1);
}

void CameraView::SetCameraSize(float size) { m_MainCamera->FieldOfView = size; }
