#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SceneComponent.h"

class AudioClip;
class Camera;

/// The fishing camera: its clips for the cast and the landing, and the landing effects and sounds by size class.
class CameraView final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void OnLodStartAni() { PlayClip(m_CameraLodStartAni); }
    void OnLodRotateAni() { PlayClip(m_CameraLodEndAni); }
    void OnFinishAni() { PlayClip(m_CameraFinishAni); }
    /// Only when no camera clip plays already.
    void OnShakeAni();
    /// Stops the camera's clip and poses it where a cast begins.
    void OnInitCameraAni();
    /// Restarts the effect of the size class and switches the others off.
    void OnResultEffect(int index);
    void OnResultSound(int index) { PlayIndexed(m_ResultSounds, index); }
    void OnFreshtSound(int index) { PlayIndexed(m_FreshSounds, index); }
    void SetCameraSize(float size);

    Ref<Camera> m_MainCamera;
    Ref<AnimationPlayer> m_MainCameraAni;
    std::string m_CameraFinishAni = "Finish";
    std::string m_CameraShakeAni = "Shake";
    std::string m_CameraLodStartAni = "LodStart";
    std::string m_CameraLodEndAni = "LodEnd";
    Refs<SceneObject> m_ResultEffects;
    std::vector<std::shared_ptr<AudioClip>> m_ResultSounds;
    std::vector<std::shared_ptr<AudioClip>> m_FreshSounds;

private:
    void OnWake() override;
    void PlayClip(const std::string& name);
    static void PlayIndexed(const std::vector<std::shared_ptr<AudioClip>>& clips, int index);
    Routine Restart(Ref<SceneObject> effect);
};
