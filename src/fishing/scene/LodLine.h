#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Binder.h"

class AudioClip;
class LineRenderer;

/// The fishing line of a rod model: the lure's flight, the taut line to the fish, and the splash where it enters water.
class LodLine final : public Component {
public:
    void Bind(Binder& bind) override;

    /// A cast leaves: the line starts tracing the lure.
    void OnLodStart();
    /// The flight is over: the line runs straight again.
    void OnLodStop();
    /// A fish is on; the splash follows the line into the water.
    void SetTarget(Ref<SceneObject> target);
    /// The fish is landed.
    void OnResult();
    /// Back to rest from any state.
    void OnLodCancle();
    /// The lure touches the water; a throw clip's event calls it by name.
    void OnFishThrowAni();

    bool IsStart() const { return m_isStart; }
    bool IsFight() const { return m_isFight; }
    bool IsResult() const { return m_isResult; }
    bool IsFishOn() const { return m_isFishOn; }

    Ref<SceneObject> m_StartTarget;
    Ref<SceneObject> m_EndTarget;
    Ref<SceneObject> m_PullTarget;
    Ref<LineRenderer> m_Line;
    Ref<SceneObject> m_ResultTarget;
    Ref<SceneObject> m_FishTarget;
    std::shared_ptr<AudioClip> m_FishingCastDoneSound;
    Ref<SceneObject> m_StartEffect;
    Ref<SceneObject> m_LodEffect;

private:
    void OnWake() override;
    void OnFrame() override;
    void SetEnds(Vec3 from, Vec3 to);
    void FollowWater();

    bool m_isStart = false;
    bool m_isFight = false;
    bool m_isResult = false;
    std::vector<Vec3> m_PosList;
    bool m_isFishOn = false;
    uint32_t m_layerMask = 0;
};
