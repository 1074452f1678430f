/*
 * Runs a fish model's clips and chains them after a landing. `OnPlayFishAni` is the way in:
 * `Finish` plays its clip, `FinishSequence` waits for the end and asks for `React`, and
 * `ReactSequence` waits again and settles in `FinishIdle`. `m_loop` holds the running sequence,
 * and `m_IsReactAni` turns new requests away during a reaction.
 */
#include "fishing/scene/FishBase.h"

#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "fishing/GameController.h"
#include "refdata/tables/FishRows.h"

namespace {

/// How long a tapped fish reacts before the landing effect and sound come again.
constexpr float kTouchReactDelay = 0.5f;

}  // namespace

void FishBase::Bind(Binder& bind) {
    bind(FIELD(m_LineTarget), FIELD(m_Animation), FIELD(m_FishMeshRenderer));
    bind.Field("m_FinishClip", m_FinishClip);
    bind.Field("m_FinishIdleClip", m_FinishIdleClip);
    bind.Field("m_IdleClip", m_IdleClip);
    bind.Field("m_MoveClip", m_MoveClip);
    bind.Field("m_ReactClip", m_ReactClip);
    bind.Field("m_RunClip", m_RunClip);
}

int FishBase::Size() const { return m_RefFish ? m_RefFish->SizeCategory : 0; }

std::string FishBase::AssetID() const { return m_RefFish ? std::string(m_RefFish->AssetID) : std::string(); }

void FishBase::PlayClip(const std::string& name) {
    if (HasClip(name)) m_Animation->Play(name);
}

void FishBase::OnPlayFishAni(eFishAniType type, bool isResult) {
    // This test must come before `m_loop.Stop()`. Stopping a reaction halfway would leave
    // `m_IsReactAni` set, and later requests would all be ignored.
    if (!m_Animation || m_IsReactAni) return;
    m_loop.Stop();
    switch (type) {
        case eFishAniType::Finish:
            PlayClip(m_FinishClip);
            m_loop = StartRoutine(FinishSequence());
            break;
        case eFishAniType::React:
            if (HasClip(m_ReactClip)) {
                m_Animation->Play(m_ReactClip);
                if (m_RefFish) GameController::Instance().OnMainCameraFreshSound(m_RefFish);
            }
            m_loop = StartRoutine(ReactSequence(isResult));
            break;
        case eFishAniType::FinishIdle: PlayClip(m_FinishIdleClip); break;
        case eFishAniType::Idle: PlayClip(m_IdleClip); break;
        case eFishAniType::Move: PlayClip(m_MoveClip); break;
        case eFishAniType::Run: PlayClip(m_RunClip); break;
    }
}

Routine FishBase::FinishSequence() {
    while (m_Animation->IsPlaying()) co_await NextFrame{};
    // Stays the last step, since the call stops `m_loop`, the handle of this very routine.
    OnPlayFishAni(eFishAniType::React, true);
}

// After a landing (`isResult`) it just waits out the clip. Otherwise it waits half a second,
// repeats the landing effect and sound, and then lets the clip finish.
Routine FishBase::ReactSequence(bool isResult) {
    m_IsReactAni = true;
    if (isResult) {
        // Without a react clip there is nothing to wait for.
        co_await Seconds{HasClip(m_ReactClip) ? m_Animation->Length(m_ReactClip) : 0};
    } else {
        co_await Seconds{kTouchReactDelay};
        if (m_RefFish) {
            GameController::Instance().OnMainCameraResultEffect(m_RefFish);
            GameController::Instance().OnMainCameraResultSound(m_RefFish);
        }
        while (m_Animation->IsPlaying()) co_await NextFrame{};
    }
    // Cleared first, or `OnPlayFishAni` would turn down the idle clip.
    m_IsReactAni = false;
    OnPlayFishAni(eFishAniType::FinishIdle, false);
}
