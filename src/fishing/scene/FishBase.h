#pragma once

#include <string>

#include "core/CommonDefine.h"
#include "core/SceneComponent.h"

struct CRefFish;
class SkinnedMeshRenderer;

/// A fish model with its animation sequences. Whoever creates the model gives it its fish row.
class FishBase final : public SceneComponent {
public:
    using eFishAniType = CommonDefine::eFishAniType;

    void Bind(Binder& bind) override;

    /// Starts a clip or a sequence; ignored while a react sequence runs.
    void OnPlayFishAni(eFishAniType type, bool isResult);
    bool IsReacting() const { return m_IsReactAni; }

    const CRefFish* RefFish() const { return m_RefFish; }
    void SetRefFish(const CRefFish* row) { m_RefFish = row; }
    /// The row's size category; 0 without a row.
    int Size() const;
    /// The row's asset name; empty without a row.
    std::string AssetID() const;

    Ref<SceneObject> m_LineTarget;
    Ref<AnimationPlayer> m_Animation;
    Ref<SkinnedMeshRenderer> m_FishMeshRenderer;
    // Clip names on the model's animation, one for each kind of animation.
    std::string m_FinishClip = "Finish";
    std::string m_FinishIdleClip = "FinishIdle";
    std::string m_IdleClip = "Idle";
    std::string m_MoveClip = "Move";
    std::string m_ReactClip = "React";
    std::string m_RunClip = "Run";

private:
    bool HasClip(const std::string& name) const { return m_Animation->FindClip(name) != nullptr; }
    void PlayClip(const std::string& name);
    Routine FinishSequence();
    Routine ReactSequence(bool isResult);

    RoutineHandle m_loop;
    bool m_IsReactAni = false;
    const CRefFish* m_RefFish = nullptr;
};
