/*
 * Redraws the fishing line each frame from the state that the cast, fight and landing calls leave
 * in four flags. `OnLodStart` begins a traced flight, `OnLodStop` makes the line straight,
 * `SetTarget` ties it to a fish, `OnResult` moves its near end to the result target, and
 * `OnLodCancle` clears all four. `OnFrame` turns the flags into line points.
 */
#include "fishing/scene/LodLine.h"

#include "core/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/mesh/LineRenderer.h"
#include "engine/scene/LayerNames.h"

namespace {

/// Keeps the splash just above the surface that the line meets.
constexpr float kSplashLift = 0.02f;

}  // namespace

void LodLine::Bind(Binder& bind) {
    bind(FIELD(m_StartTarget), FIELD(m_EndTarget), FIELD(m_Line), FIELD(m_FishingCastDoneSound),
         METHOD(OnFishThrowAni));
    // The controller gives these when the rod arrives.
    bind.Field("m_PullTarget", m_PullTarget);
    bind.Field("m_ResultTarget", m_ResultTarget);
    bind.Field("m_StartEffect", m_StartEffect);
    bind.Field("m_LodEffect", m_LodEffect);
}

void LodLine::OnWake() {
    m_Line->SetPositionCount(2);
    m_LodEffect->SetActive(false);
    // The splash ray meets the water layer alone, so the fish or the rod cannot stop it.
    m_layerMask = LayerMask(Layer::Water);
}

void LodLine::OnLodStart() {
    // Drops the last flight's points, which would otherwise be drawn as part of this one.
    m_PosList.clear();
    m_EndTarget->SetActive(false);
    m_isStart = true;
    if (m_PullTarget) m_PosList.push_back(m_PullTarget->Position());
    m_StartEffect->SetActive(false);
}

void LodLine::OnLodStop() {
    m_Line->SetPositionCount(2);
    m_isFight = true;
}

void LodLine::SetTarget(Ref<SceneObject> target) {
    m_FishTarget = target;
    // Set even for a null target; `OnFrame` tests `m_FishTarget` too and then draws to the pull
    // target.
    m_isFishOn = true;
    if (m_LodEffect && target) {
        m_LodEffect->SetActive(true);
        m_LodEffect->SetPosition(target->Position());
    }
}

void LodLine::OnResult() {
    m_isResult = true;
    m_LodEffect->SetActive(false);
}

void LodLine::OnLodCancle() {
    m_EndTarget->SetActive(true);
    m_isResult = m_isStart = m_isFight = m_isFishOn = false;
    m_FishTarget = nullptr;
    m_LodEffect->SetActive(false);
}

void LodLine::OnFishThrowAni() {
    AudioManager::Instance().PlayAudioClip(m_FishingCastDoneSound);
    m_StartEffect->SetActive(true);
}

void LodLine::SetEnds(Vec3 from, Vec3 to) {
    // A traced flight may have left the line with many points, so the count goes back to two
    // first.
    m_Line->SetPositionCount(2);
    m_Line->SetPosition(0, from);
    m_Line->SetPosition(1, to);
}

void LodLine::FollowWater() {
    const Vec3 from = m_StartTarget->Position();
    const Vec3 towards = m_FishTarget->Position() - from;
    // A zero vector has no direction to normalise.
    if (glm::length(towards) <= 0) return;
    // A ray that misses the water leaves the splash where it was.
    if (const auto hit = Raycast({from, glm::normalize(towards)}, m_layerMask)) {
        m_LodEffect->SetPosition(hit->point + Vec3(0, kSplashLift, 0));
    }
}

void LodLine::OnFrame() {
    // The rod's targets may arrive after the first frames; until then the line is left alone.
    if (!m_StartTarget || !m_PullTarget || !m_EndTarget || !m_Line) return;
    if (!m_isStart) {
        SetEnds(m_StartTarget->Position(), m_EndTarget->Position());
    } else if (!m_isFight) {
        // One point a frame: a flight of 120 frames adds 120 points to the one from `OnLodStart`.
        m_PosList.push_back(m_PullTarget->Position());
        m_Line->SetPositions(m_PosList);
    } else if (m_isResult && m_FishTarget) {
        SetEnds(m_ResultTarget->Position(), m_FishTarget->Position());
    } else if (m_isFishOn && m_FishTarget) {
        SetEnds(m_StartTarget->Position(), m_FishTarget->Position());
        FollowWater();
    } else {
        SetEnds(m_StartTarget->Position(), m_PullTarget->Position());
    }
}
