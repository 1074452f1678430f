// The fight's steps and what the scene shows of them: the rod's cues, the fish's wandering, the landing and the finish.

#include <array>

#include "base/Random.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrationManager.h"
#include "engine/audio/AudioSource.h"
#include "fishing/GameController.h"
#include "fishing/controls/InputManager.h"
#include "fishing/scene/CameraView.h"
#include "fishing/scene/FishBase.h"
#include "fishing/scene/LodLine.h"
#include "messages/FishingMessages.h"
#include "protocol/FishingNetwork.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "tackle/LicenseManager.h"

namespace {

constexpr float kAttackSpeedUnits = 10000;
constexpr float kAddOnDamageShare = 0.01f;
constexpr float kPercent = 100;
constexpr int kFeverDragSpeedUp = 2;

// Where the fish may roam, in the anchor's own frame: x across the view, z away from the rod.
constexpr float kRoamX = 3;
constexpr float kRoamNearZ = 6;
constexpr float kRoamFarZ = 80;
constexpr float kStepX = 0.1f;
constexpr float kStepZ = 0.3f;
constexpr std::array<int, 3> kSpeedX{4, 12, 16};
constexpr std::array<float, 3> kTimeXMin{1.5f, 1.5f, 1.5f};
constexpr std::array<float, 3> kTimeXMax{3, 3, 3};
constexpr std::array<int, 3> kSpeedZ{6, 8, 12};
constexpr std::array<float, 3> kTimeZMin{1, 1, 1};
constexpr std::array<float, 3> kTimeZMax{1, 1, 1};
constexpr float kJitterWidth = 0.3f;
constexpr float kJitterStep = 0.07f;

// The landing.
constexpr Vec3 kLandingTarget{-0.05f, -2, 3};
constexpr float kLandingPull = 2;
constexpr float kLandingPullRate = 3;
constexpr float kLandingCloseDelay = 0.5f;
constexpr Vec3 kLandedPosition{0.5f, 0, 0.8f};
constexpr Vec3 kShownPosition{0, 0.07f, 0.07f};
constexpr float kResultDelay = 2;

// The camera follows a fish that swims outwards beyond this.
constexpr float kFollowFrom = 1;
constexpr float kFollowYaw = 40;
constexpr float kFollowRoll = 0.5f;

constexpr float kFeverPitchRamp = 1.25f;

/// How the fish moves in the water: the fight routine's own state.
struct FightState {
    bool isTime = true;
    bool isTimeh = true;
    float resetTime = 0;
    float resethTime = 0;
    float mul = 0;
    float mulh = 0;
    // Seconds of pull left, counted down only once the fish has landed. While the fight is still
    // running it stays positive, which keeps the loop going.
    float endtime = kLandingPull;
    int xindex = 0;
    int yindex = 0;
    float add = 1;
    bool isFeverTickFirst = false;
    Vec3 firstPos{0};
    float addnum = kJitterStep;
};

float EitherWay(float step) { return Service<Random>().Chance(0.5) ? step : -step; }

void NewSegmentX(FightState& s) {
    s.xindex = Service<Random>().Range(0, static_cast<int>(kSpeedX.size()));
    s.resetTime = Service<Random>().Range(kTimeXMin[s.xindex], kTimeXMax[s.xindex]);
}

// Both time tables hold 1 in each row, so a depth segment lasts one second and the drawn row
// changes only its speed.
void NewSegmentZ(FightState& s) {
    s.yindex = Service<Random>().Range(0, static_cast<int>(kSpeedZ.size()));
    s.resethTime = Service<Random>().Range(kTimeZMin[s.yindex], kTimeZMax[s.yindex]);
}

/// Turns the camera after a fish that swims outwards, and back while it returns.
void FollowFish(SceneObject& camera, float x, float mul, float dt) {
    const bool right = mul > 0, left = mul < 0;
    float roll = 0;
    // The camera turns right beyond 1, and also between -1 and 0 when the fish heads right. At x =
    // 0.5 heading right neither branch applies and the camera holds still; the left side mirrors
    // this.
    if ((x >= kFollowFrom && right) || (x > -kFollowFrom && x < 0 && right)) {
        roll = -kFollowRoll * dt;
    } else if ((x <= -kFollowFrom && left) || (x > 0 && x < kFollowFrom && left)) {
        roll = kFollowRoll * dt;
    } else {
        return;
    }
    camera.SetLocalRotation(camera.LocalRotation() * FromEuler(Vec3(0, mul * dt * kFollowYaw, roll)));
}

/// Returns whether the camera may follow: only when no new horizontal segment began.
void Sway(FightState& s, SceneObject& anchor, Ref<CameraView> camera, float dt) {
    Vec3 position = anchor.LocalPosition();
    bool newX = true;
    // The limits are tested before the timers, so a fish at the edge is sent inwards whatever time
    // its segment has left. Until it is back inside, each frame draws a new speed and duration,
    // and the camera does not follow in those frames.
    if (position.x >= kRoamX) {
        s.mul = -kStepX;
    } else if (s.mul > 0 && s.isTime) {
        s.mul = EitherWay(kStepX);
    } else if (position.x <= -kRoamX) {
        s.mul = kStepX;
    } else if (s.mul < 0 && s.isTime) {
        s.mul = EitherWay(kStepX);
    } else {
        newX = false;
    }
    if (newX) {
        NewSegmentX(s);
    } else if (camera) {
        FollowFish(camera->Object(), position.x, s.mul, dt);
    }

    bool newZ = true;
    if (position.z >= kRoamFarZ) {
        s.mulh = -kStepZ;
    } else if (s.mulh > 0 && s.isTimeh) {
        s.mulh = EitherWay(kStepZ);
    } else if (position.z <= kRoamNearZ) {
        s.mulh = kStepZ;
    } else if (s.mulh < 0 && s.isTimeh) {
        s.mulh = EitherWay(kStepZ);
    } else {
        newZ = false;
    }
    if (newZ) NewSegmentZ(s);

    // With row 2 the fish crosses at 0.1 * 16 = 1.6 units a second, or 3.2 while add is 2. The
    // limits were tested before this move, so one step may pass them and is corrected in the next
    // frame.
    position.x += s.mul * dt * s.add * static_cast<float>(kSpeedX[s.xindex]);
    position.z += s.mulh * dt * s.add * static_cast<float>(kSpeedZ[s.yindex]);
    anchor.SetLocalPosition(position);
    // Swaying ends any jitter, so the next fever drag takes its centre from wherever the fish is
    // then.
    s.isFeverTickFirst = false;
    s.resetTime -= dt;
    s.resethTime -= dt;
    s.isTime = s.resetTime <= 0;
    s.isTimeh = s.resethTime <= 0;
}

/// A step a frame, not scaled by time.
void Jitter(FightState& s, SceneObject& anchor) {
    const Vec3 position = anchor.LocalPosition();
    if (!s.isFeverTickFirst) {
        s.firstPos = position;
        s.isFeverTickFirst = true;
    }
    // The turn comes after the limit is passed: from the centre the offset grows by 0.07 to about
    // 0.35, then goes back to 0.28 and on to the other side. Height and depth stay those of the
    // centre.
    if (position.x > s.firstPos.x + kJitterWidth) {
        s.addnum = -kJitterStep;
    } else if (position.x < s.firstPos.x - kJitterWidth) {
        s.addnum = kJitterStep;
    }
    anchor.SetLocalPosition(Vec3(position.x + s.addnum, s.firstPos.y, s.firstPos.z));
}

}  // namespace

// The drag state None doubles as the fight's cancel signal, so any code that sets it during the
// fight ends FightRoutine at its next check.
bool GameController::IsCancelled() const {
    return InputManager::Instance().DragState() == CommonDefine::DragStates::None;
}

void GameController::OnFightStart() {
    m_fight.PlaceFeverZone();
    SetGameData();
    if (m_LodStartRotateAni->FindClip(m_LodStartRotateOutClip)) m_LodStartRotateAni->Play(m_LodStartRotateOutClip);
    StartRoutine(FightRoutine());
}

// Changes a copy of the gear and hands it back whole. Without a hooked fish or its data row
// nothing changes; without rod or licence data the earlier damage and hit interval stay, while the
// fever interval and stamina are still set.
void GameController::SetGameData() {
    const CRefFish* fish = m_ResultInfo ? DataManager::Instance().GetFishInfo(m_ResultInfo->FishID) : nullptr;
    if (!fish) return;
    FightGear gear = m_fight.Gear();
    const CRefEquipLevelUpGroup* rod = EquipManager::Instance().GetMyEquipLevelInfo();
    const auto licence = LicenseManager::Instance().GetMyLicenseIngameLevelEffect(fish->MapID);
    if (rod && licence) {
        float bonus = 0;
        const auto* addOns = LicenseManager::Instance().GetMyLicenseAddOEffect(fish->MapID, fish->FishID);
        if (const int32_t* added = addOns ? addOns->Find(ELicenseAddOnEffect::ADD_DAMAGE) : nullptr) {
            // Only the add-on is scaled: an added value of 150 gives 1.5 damage, while the
            // licence's own AddDamage counts in full.
            bonus = static_cast<float>(*added) * kAddOnDamageShare;
        }
        gear.FishMaxDmg = licence->AddDamage + static_cast<float>(rod->DamageMax) + bonus;
        gear.FishMinDmg = licence->AddDamage + static_cast<float>(rod->DamageMin) + bonus;
        // Without any speed the previous interval stays, rather than a single hit that never lands the fish.
        const float hitsPerSecond =
            (static_cast<float>(rod->AtackSpeedBonus) + licence->AtackSpeedBonus) / kAttackSpeedUnits;
        if (hitsPerSecond > 0) {
            // Speed bonuses adding up to 20000 give 2 hits a second, an interval of 0.5 seconds. A
            // haste effect of 20 then shortens it by 20 percent, to 0.4.
            gear.DmgTime = 1 / hitsPerSecond;
            const CRefBoosterItem* haste = DataManager::Instance().GetBoosterInfo(static_cast<int>(EBoosterID::HASTE));
            if (haste && EquipManager::Instance().IsUsingBooster(static_cast<int>(EBoosterID::HASTE))) {
                gear.DmgTime += gear.DmgTime * static_cast<float>(haste->EffectValue) / -kPercent;
            }
        }
    }
    // Derived after the haste booster, so that fever hits are shortened by it as well.
    gear.FeverDmgTime = gear.DmgTime * CommonDefine::Values().FeverAddSpeed;
    m_fight.SetGear(gear);
    m_fight.SetStamina(fish->Stamina);
}

void GameController::EndLostFight() {
    OnFinghtCancle();
    FishingNetwork::Instance().SendEndGameReq(false, EFishingFailureReason::TENSION_FAILURE);
}

// Runs one frame of the player's side and returns whether it goes on. FightRoutine stops calling
// it after the first false, so a loss is reported once. A landed fish still returns true, because
// the player's side continues through the wait before the screen closes.
bool GameController::StepTension() {
    const CommonDefine::DragStates state = InputManager::Instance().DragState();
    // The pitch is taken before the gauge moves, so the sound follows the previous step's value.
    SetPullSoundPitch(m_fight.Gauge().Amount);
    const TensionGauge::Cue cue = m_fight.StepTension(state, Time().UnscaledDelta(), Time().Delta());
    if (cue == TensionGauge::Cue::Pull) OnLodAniStart(eLodState::Pull);
    if (cue == TensionGauge::Cue::Untie) OnLodAniStart(eLodState::Untie);
    using Drag = CommonDefine::DragStates;
    TensionStepped(state == Drag::Fight || state == Drag::FightStop || state == Drag::FightReady);
    if (state == Drag::None) {
        // A state of None ends the side quietly unless the line has broken off, which still has to
        // be reported as a loss.
        if (m_fight.GetOutcome() == Fight::Outcome::BrokenOff) FightLost(Fight::Outcome::BrokenOff);
        return false;
    }
    // The fighting clip starts only when no other rod clip is playing, so it does not cut off a
    // pull or untie cue.
    if (!m_fight.Gauge().isStop && !IsLodAniPlay()) OnLodAniStart(eLodState::Fighting);
    const Fight::Outcome outcome = m_fight.GetOutcome();
    if (outcome == Fight::Outcome::Running || outcome == Fight::Outcome::Landed) return true;
    FightLost(outcome);
    return false;
}

Routine GameController::FightRoutine() {
    if (m_LodLine && m_FishBaseInfo) m_LodLine->SetTarget(m_FishBaseInfo->m_LineTarget);
    FightState s{.mul = EitherWay(kStepX), .mulh = EitherWay(kStepZ)};
    m_fight.Start(FightRules::From(CommonDefine::Values()));
    m_isOutnow = false;
    // The camera follows the fish during the fight and turns to face the landing: straight ahead, where the fish is
    // pulled and shown, whichever way the lobby's page had turned it.
    SceneObject& camera = m_MainCamera->Object();
    const Quat facingLanding = FromEuler(Vec3(camera.LocalEulerAngles().x, 0, 0));
    // The fight starts inside a step of the player's side, so in its first frame the fish moves first; from then on
    // the player's side leads each frame, until it ends the fight or the landing closes the fishing screen.
    bool playerSide = true;
    for (bool first = true;; first = false) {
        if (!first && playerSide) playerSide = StepTension();
        // A cancel may come between two steps; a hit after it would start a landing that nobody sees.
        if (IsCancelled()) co_return;
        const float dt = Time().UnscaledDelta();
        const Fight::FishStep step = m_fight.StepFish(dt);
        if (step.hit) {
            // The doubled speed lasts until the next hit, which sets the factor again according to
            // its own kind.
            s.add = step.feverHit ? kFeverDragSpeedUp : 1;
            FishDamaged(step.damage);
        }
        // Read after the hit, so the hit that lands the fish also starts the pull in the same
        // frame.
        const bool landing = m_fight.GetOutcome() == Fight::Outcome::Landed;
        if (landing) {
            const Vec3 position = m_Fishrigidbody->LocalPosition();
            // Each frame covers a share of the remaining distance: at 1/60 second it is 3/60, or 5
            // percent. The cap at 1 keeps a long frame from carrying the fish past the target.
            const float pull = std::min(1.0f, Time().Delta() * kLandingPullRate);
            m_Fishrigidbody->SetLocalPosition(position + (kLandingTarget - position) * pull);
            camera.SetLocalRotation(glm::slerp(camera.LocalRotation(), facingLanding, pull));
            s.endtime -= dt;
        } else if (m_fight.IsFeverTime() && m_fight.IsFeverDragOn()) {
            if (m_Fishrigidbody) Jitter(s, *m_Fishrigidbody);
        } else if (m_Fishrigidbody) {
            Sway(s, *m_Fishrigidbody, m_MainCamera, dt);
        }
        if (first && playerSide) playerSide = StepTension();
        // The loop is suspended here during the wait, so neither the pull nor its countdown
        // advances. m_isOutnow is set by the end of it, which keeps later landing frames from
        // waiting again.
        if (landing && !m_isOutnow) co_await CloseAfterLanding(playerSide);

        if (IsCancelled()) co_return;
        if (s.endtime > 0) {
            co_await NextFrame{};
            continue;
        }
        // The pull only approaches its target, so the fish is put at an exact place before the
        // finish clip starts.
        m_Fishrigidbody->SetLocalPosition(kLandedPosition);
        co_await FinishRoutine();
        co_return;
    }
}

Routine GameController::CloseAfterLanding(bool& playerSide) {
    // The player's side goes on during the wait, and a cancel meanwhile does not stop the wait's end.
    const double due = Time().Now() + kLandingCloseDelay;
    // The test comes last, so at least one frame passes even if the delay is already over.
    do {
        co_await NextFrame{};
        if (playerSide) playerSide = StepTension();
    } while (Time().Now() < due);
    playerSide = false;
    StopPullSound();
    AudioManager::Instance().PlayAudioClip(m_PullReelInSound);
    LandingScreenClose();
    m_isOutnow = true;
}

Routine GameController::FinishRoutine() {
    OnLodAniStart(eLodState::Finish);
    m_ResultEffect->SetActive(true);
    if (m_FishBaseInfo) {
        m_FishBaseInfo->Object().SetActive(true);
        m_FishBaseInfo->OnPlayFishAni(CommonDefine::eFishAniType::Finish, false);
    }
    m_MainCamera->OnFinishAni();
    // Success is sent before the clip has played, so a cancel during the clip comes after the
    // request.
    FishingNetwork::Instance().SendEndGameReq(true, EFishingFailureReason::NONE);
    // A cancel meanwhile (the battle's time-over give-up) takes the fish away: the finish then ends.
    while (IsLodAniPlay()) {
        co_await NextFrame{};
        if (!m_ResultInfo) co_return;
    }
    // m_ResultInfo is tested again after each wait because it is dereferenced below and may have
    // been cleared meanwhile.
    if (!m_ResultInfo) co_return;
    m_Fishrigidbody->SetLocalPosition(kShownPosition);
    if (IngameType == GameTypes::Battle) BattleFishLanded(m_ResultInfo->FishID, m_ResultInfo->SizePoint);
    CallbackFishingStep(eFishingStep::FishingSuccess);
    m_LodLine->OnResult();
    // Reset comes first and may turn Catch into None silently; SetDragState then tells the
    // callback only if the state still differs. FightRoutine is past its cancel checks by now, so
    // None does not stop the finish.
    InputManager::Instance().Reset();
    InputManager::Instance().SetDragState(CommonDefine::DragStates::None);
    VibrationManager::Instance().VibrateLight();
    if (!m_ResultInfo) co_return;
    const CRefFish* row = DataManager::Instance().GetFishInfo(m_ResultInfo->FishID);
    OnMainCameraResultEffect(row);
    OnMainCameraResultSound(row);
    co_await Seconds{kResultDelay};
    if (!m_ResultInfo) co_return;
    ResultShow();
    m_ResultBack->SetActive(true);
}

void GameController::SetPullSoundPitch(float value) {
    if (!m_PullAudioSource || !m_PullAudioSource->IsPlaying()) return;
    m_PullAudioSource->SetPitch(Lerp(m_pullSoundMinPitch, m_pullSoundMaxPitch, value) + m_pullSoundAddPitch);
}

// Only a change of fever has an effect. A running ramp reads the flag every frame, so a change in
// the middle reverses it from its current value and no second routine is started.
void GameController::OnFeverSound(bool isActive) {
    if (m_isOutnow) {
        m_PullAudioSource = nullptr;
        m_FeverSoundPitchValue = 0;
        m_IsFeverActive = false;
        return;
    }
    if (isActive == m_IsFeverActive) return;
    m_IsFeverActive = isActive;
    if (!m_FeverSoundPitchControl && m_PullAudioSource) m_FeverSoundPitchControl = StartRoutine(FeverPitchRoutine());
}

Routine GameController::FeverPitchRoutine() {
    while (true) {
        // The step comes before the end test, so a ramp starting at exactly 0 or 1 can leave that
        // end instead of stopping at once.
        m_FeverSoundPitchValue += Time().Delta() * (m_IsFeverActive ? kFeverPitchRamp : -kFeverPitchRamp);
        m_pullSoundAddPitch = Lerp(0.0f, m_FeverPullSoundPitch, m_FeverSoundPitchValue);
        co_await EndOfFrame{};
        if (m_FeverSoundPitchValue <= 0 || m_FeverSoundPitchValue >= 1) {
            m_FeverSoundPitchValue = Clamp01(m_FeverSoundPitchValue);
            // The cleared handle lets OnFeverSound start the next ramp.
            m_FeverSoundPitchControl = {};
            co_return;
        }
    }
}
