/*
 * Carries one cast from bite to ending as a chain of routines steered by the input's drag state.
 * Touches and the late-frame check move that state, and the hook phase polls it until it reads
 * Fight or the countdown runs out. The fight itself is stepped by the controller, whose events,
 * subscribed on waking, draw the gauge, show damage and report the loss. A lost hook or fight goes
 * through the retry offer, which either starts a new hook phase or reports the failure and leaves.
 * The cast-live flag must be cleared before any ending handled here, because closing with it set
 * makes the screen cancel the fishing again.
 */
#include "fishing/screens/PanelSingleFishing.h"

#include "core/LobbyBars.h"
#include "core/PhaseManager.h"
#include "core/UIManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrationManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetLibrary.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "fishing/GameController.h"
#include "fishing/controls/InputManager.h"
#include "fishing/screens/PanelPopupBroken.h"
#include "protocol/FishingNetwork.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"

namespace {

using CommonDefine::DragStates;
using CommonDefine::eLodState;

/// Where the fever effect points when it is not turned.
constexpr float kFeverEffectCentre = 0.11723913f;
constexpr float kVibrateInterval = 0.2f;
// Degrees per frame, not per second: at 60 frames a second the reel makes one turn a second, and
// five with the fever step of 30.
constexpr float kReelStep = 6;
constexpr float kFeverReelStep = 30;
// Progress gained per second, so the stamina bar needs a tenth of a second to reach its new value.
constexpr float kHpBarSpeed = 10;
constexpr int kTutorialPages = 4;
constexpr float kTutorialPageDelay = 2;
// In this tutorial step a lost hook or fight skips the retry offer, and the first fight can open
// with the explanation pages.
constexpr int kNoRetryTutorialStep = 1;
// The gauge group slides between these local heights, in layout units.
constexpr float kGaugeLow = -155;
constexpr float kGaugeHigh = -55;
constexpr float kGaugeRise = 0.2f;
constexpr float kGaugeFall = 0.4f;
// The tension alert shakes the gauge near zero and near the top.
constexpr float kShakeLow = 0.04f;
constexpr float kShakeHigh = 0.2f;
constexpr float kShakeWidth = 10;
constexpr float kShakeStep = 5;

InputManager& Input() { return InputManager::Instance(); }
GameController& Controller() { return GameController::Instance(); }
Fight& TheFight() { return GameController::Instance().CurrentFight(); }
// The controller's check is an optional callback; when none is set the cast counts as an ordinary
// one with a countdown.
bool IsPreviewCast() { return Controller().IsPreviewBooster && Controller().IsPreviewBooster(); }
DragStates State() { return Input().DragState(); }

}  // namespace

void PanelSingleFishing::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(goArrow1_4), FIELD(goArrow1_5), FIELD(goMsgGroup), FIELD(goMsg1_3), FIELD(goMsg1_4), FIELD(goMsg1_5),
         FIELD(goMsg1_3B), FIELD(goMsg1_4B), FIELD(goTop), FIELD(goContents), FIELD(goTutorialDescGroup),
         FIELD(goTutorialDescAGroup), FIELD(goTutorialDescBGroup), FIELD(goTutorialDescAType),
         FIELD(goTutorialDescBType), FIELD(goTutorialTapAType), FIELD(goTutorialTapBType), FIELD(m_TutorialTouchBtn));
    bind(FIELD(m_MainTouchBtn), FIELD(m_MainTouchHandle), FIELD(m_MainTouchBack), FIELD(m_MainTouchGroup),
         FIELD(m_ArrowObj), FIELD(m_MainFightGaugeGroup), FIELD(m_MainFightGaugeBar), FIELD(m_HookAni),
         FIELD(m_HookLabel), FIELD(m_ReelTr), FIELD(m_MainFightTargetBar), FIELD(m_FishHPGaugeGroup),
         FIELD(m_FishHPGaugeBar), FIELD(m_FishHPDamage), FIELD(m_FeverEffect), FIELD(m_SingPlayUIAni),
         FIELD(m_IngameTouch), FIELD(m_MainStartBtnTypeB), FIELD(m_TapObj));
    bind.Field("m_SingPlayUIAniClip", m_SingPlayUIAniClip);
}

void PanelSingleFishing::OnWake() {
    m_TutorialTouchBtn->OnClick(this, &PanelSingleFishing::OnClickTutorialTouch);
    for (const Ref<SceneObject>& control : {m_MainTouchBtn, m_IngameTouch, m_MainStartBtnTypeB}) {
        control->OnPress(this, &PanelSingleFishing::OnPressFunction);
    }
    for (auto [clip, name] : {std::pair{&m_BiteSound, "Bite"},
                              {&m_HookSound, "Hook"},
                              {&m_FeverSound, "Fever"},
                              {&m_LineBreakSound, "LineBreak"},
                              {&m_FailSound, "Fail"}}) {
        *clip = Resources().Load<AudioClip>(std::string("Sounds/") + name);
    }
    // Taken on waking, before any pull or slide has moved them, since later resets return the
    // handle and the gauge group to these positions.
    m_MainTouchBtnPos = m_MainTouchBtn->LocalPosition();
    m_OrigMainGaugePos = m_MainFightGaugeGroup->LocalPosition();

    // The controller knows no screen. In a battle the battle screen takes its damage and its landing, and hands them
    // to its own copy of this screen.
    GameController& controller = Controller();
    controller.FishDamaged.Add(this, [this](int damage) {
        if (!IsBattle() && Controller().IngameType != CommonDefine::GameTypes::Battle) OnDamageText(damage);
    });
    // Each copy of this screen subscribes to the same controller, so the active check keeps a
    // closed copy from drawing or ending a fight shown by the other.
    controller.TensionStepped.Add(this, [this](bool moved) {
        if (ActiveSelf()) DrawTension(moved);
    });
    controller.FightLost.Add(this, [this](Fight::Outcome outcome) {
        if (ActiveSelf()) OnFightLost(outcome);
    });
    // Clearing the flag before closing tells OnOut that this cast has already ended, so it does
    // not cancel the fishing after a landing.
    controller.LandingScreenClose.Add(this, [this] {
        if (IsBattle() || Controller().IngameType == CommonDefine::GameTypes::Battle || !ActiveSelf()) return;
        m_isCastLive = false;
        OutNow();
    });
}

PanelSingleFishing::StartType PanelSingleFishing::GameStartType() const {
    return TheFight().IsUnderWay() ? StartType::Start : StartType::none;
}

// The mode stays in force until the next call, as nothing here resets it on closing. It decides
// how Leave ends the screen and which controller events are ignored.
void PanelSingleFishing::SetGameInfo(EGameMode eGameMode, int UsingLureID) {
    m_GameMode = eGameMode;
    m_UsingLureID = UsingLureID;
}

// Init has to run before the hook phase starts: it hides the hook animation and the touch area,
// which OnGaugeStart then switches on. The flag for a live cast is also set first, so a close
// during the very first wait still puts the scene to rest.
void PanelSingleFishing::OnIn(bool /*isFirstCall*/) {
    goTop->SetActive(true);
    goContents->SetActive(true);
    goTutorialDescGroup->SetActive(false);
    m_isPreview = IsPreviewCast();
    if (m_isPreview && OpenPreviewBooster) OpenPreviewBooster(*this);
    m_isIngameTensionAlert = DataManager::Instance().GetCommonConfig<int>("Ingame_Tension_Alert") == 1;
    // The exchange skips the camera reset on this screen's first opening and lets it happen on
    // every later one.
    if (!std::exchange(m_isFirstOpening, false)) Controller().OnCameraReset();
    Init(false);
    m_MainTouchGroup->SetActive(true);
    m_MainTouchBtn->SetActive(IsLayoutA());
    m_MainTouchHandle->SetActive(IsLayoutA());
    m_MainStartBtnTypeB->SetActive(!IsLayoutA());
    // The handle's track means nothing to a player who holds a button.
    m_MainTouchBack->SetActive(IsLayoutA());
    m_HookLabel->SetTerm(IsLayoutA() ? "Ingame_Hooking" : "Ingame_GroupB_Hooking");
    m_MainTouchBtn->SetLocalPosition(m_MainTouchBtnPos);
    m_isCastLive = true;
    RestartHookPhase(m_isPreview);
}

void PanelSingleFishing::OnOut() {
    // Hook closes the popup too once its wait ends, so this call covers a screen closed while that
    // wait is still going on.
    if (ClosePreviewBooster) ClosePreviewBooster();
    // Closed from outside in mid-cast (a logout, a lost battle): the scene must not go on fighting behind the lobby.
    // A landing closes the screen too, and a scene that was put to rest already needs nothing more.
    const Fight& fight = TheFight();
    const bool landing = fight.IsUnderWay() && fight.GetOutcome() == Fight::Outcome::Landed;
    // The exchange comes first so the flag is cleared whatever the other two conditions say. The
    // cancel waits until the panel has closed, and it captures nothing, so it does not depend on
    // this screen.
    if (std::exchange(m_isCastLive, false) && Controller().ResultInfo() && !landing) {
        UIPopupPanel::AfterClosing([] { GameController::Instance().OnFinghtCancle(); });
    }
}

void PanelSingleFishing::Init(bool isFirstCall) {
    OnMainInit(isFirstCall);
    Controller().OnLodAniStart(eLodState::Idle);
}

void PanelSingleFishing::OnMainInit(bool check) {
    // The measured rest exists only after a first press; before that the handle is left alone
    // here, and OnIn places it by the local position saved on waking.
    if (!check && m_pull.IsMeasured()) m_MainTouchBtn->SetPosition(m_pull.Rest());
    m_MainFightGaugeGroup->SetLocalPosition(m_OrigMainGaugePos);
    m_ReelTr->SetLocalEulerAngles(Vec3(0));
    for (const Ref<SceneObject>& hidden :
         {m_HookAni, m_MainFightGaugeGroup, m_FishHPGaugeGroup, m_MainFightTargetBar, m_FeverEffect, m_IngameTouch}) {
        hidden->SetActive(false);
    }
    TheFight().ResetControls();
}

// Stopping the previous run first keeps a single countdown alive. Two at once could each time out,
// offer a retry and report the same failure. Each restart also repeats the bite sound and the hook
// step callback.
void PanelSingleFishing::RestartHookPhase(bool preview) {
    m_GaugeStartRoutine.Stop();
    m_GaugeStartRoutine = StartRoutine(OnGaugeStart(preview));
}

// Measures the handle one frame after the press that asked for it, and checks the button again
// because it may be gone by then. UpdateArrow does nothing until this is done.
Routine PanelSingleFishing::OnReset() {
    co_await NextFrame{};
    if (m_MainTouchBtn) m_pull.Measure(*m_MainTouchBtn, m_MainTouchBack);
}

void PanelSingleFishing::SetHandleHeight(float y) {
    if (m_MainTouchBtn) PullHandle::PlaceAt(*m_MainTouchBtn, y);
}

// Touches

void PanelSingleFishing::OnPressFunction(SceneObject& go, bool state) {
    if (&go != m_MainTouchBtn.Get() && &go != m_IngameTouch.Get() && &go != m_MainStartBtnTypeB.Get()) return;
    m_IsBtnPress = state;
    const Ref<SceneObject> hint = IsLayoutA() ? m_ArrowObj : m_TapObj;
    if (state) {
        // Releases the wait at the end of RoutineTutorialDesc, which holds the first fight back
        // until the player presses.
        m_FirstTutorialFinish = true;
        if (!m_pull.IsMeasured()) StartRoutine(OnReset());
        TheFight().OnPress();
        hint->SetActive(false);
        Input().SetCatch();
        m_pull.Press(PullHandle::FingerY());
        return;
    }
    hint->SetActive(true);
    // Until the handle's rest is measured there is nowhere to put it back.
    if (m_pull.IsMeasured()) SetHandleHeight(m_pull.RestY());
    Input().Reset();
    // Read after the input's reset, so the branches below act on the state that the reset leaves
    // behind.
    const bool inFight = State() == DragStates::Fight || State() == DragStates::FightReady;
    TheFight().OnRelease(inFight);
    // Letting go after a completed pull moves on to Hook, and letting go in a fight stops the
    // reeling. In any other state, such as a Catch that was never pulled far enough, the drag
    // state is left as it is.
    if (State() == DragStates::Ready) {
        Input().SetDragState(DragStates::Hook);
    } else if (inFight) {
        Input().SetDragState(DragStates::FightStop);
    }
}

void PanelSingleFishing::OnLateFrame() {
    if (ActiveInHierarchy()) UpdateArrow();
}

// Turns the finger's position into drag states once per frame. The state is read once at the top,
// so a frame makes at most one transition: a pull in FightReady switches to Fight now, and reeling
// starts with the next frame. Outside Catch, FightReady and Fight the finger moves nothing.
void PanelSingleFishing::UpdateArrow() {
    const DragStates state = State();
    if (!m_pull.IsMeasured() ||
        (state != DragStates::Catch && state != DragStates::FightReady && state != DragStates::Fight)) {
        return;
    }
    const float y = PullHandle::FingerY();
    // Layout A needs the finger to travel far enough, while the other layout counts as pulled for
    // as long as the button is held.
    const bool pulled = IsLayoutA() ? m_pull.IsPulled(y) : m_IsBtnPress;
    float handleY = m_pull.EndY();
    if (!pulled) {
        // Easing off in a fight falls back to FightReady without a release, so pulling again
        // resumes the fight directly.
        if (state == DragStates::Fight) {
            Input().SetDragState(DragStates::FightReady);
            TheFight().OnSlacken();
        }
        handleY = m_pull.Follow(y);
    } else if (state == DragStates::FightReady) {
        Input().SetDragState(DragStates::Fight);
    } else if (state == DragStates::Catch) {
        Input().SetDragState(DragStates::Ready);
        // The pull starts the hook phase over, so the countdown begins again from the whole
        // HookPeriod. Passing false also ends the unlimited wait of a preview cast.
        RestartHookPhase(false);
    } else {
        OnFeverDrag();
    }
    SetHandleHeight(handleY);
}

void PanelSingleFishing::OnFeverDrag() {
    Fight& fight = TheFight();
    // Unscaled time keeps the reeling independent of the game's time scale, unlike the hook
    // countdown and the stamina bar, which run on Delta.
    const Fight::Reel reel = fight.OnReel(Time().UnscaledDelta());
    // A beat outside the fever zone still makes its sound, but only one inside it vibrates and
    // shakes.
    if (reel.beat) {
        if (reel.inZone) {
            VibrationManager::Instance().VibrateSuccess();
            Controller().OnShakeAni();
        }
        Controller().OnFeverSound(reel.inZone);
    }
    if (reel.feverShown) {
        CallbackFishingStep(eFishingStep::FeverOn);
        PlaySound(m_FeverSound);
        m_MainFightTargetBar->SetActive(true);
        m_FeverEffect->SetActive(true);
        // A fever that opens with the gauge outside the zone points at the nearer edge.
        const float fill = fight.ShownTension();
        const float edge = fill <= fight.FeverMin() ? fight.FeverMin() : fight.FeverMax();
        // With the gauge already inside the zone the angle is left alone here, because DrawTension
        // turns the effect in that case.
        if (fill <= fight.FeverMin() || fill >= fight.FeverMax()) {
            const Vec3 angles = m_FeverEffect->LocalEulerAngles();
            m_FeverEffect->SetLocalEulerAngles(
                {angles.x, angles.y, (edge - Fight::kMarkCentre) / -Fight::kTensionPerDegree});
        }
    }
    if (reel.feverHidden) {
        CallbackFishingStep(eFishingStep::FeverOff);
        m_FeverEffect->SetActive(false);
        m_MainFightTargetBar->SetActive(false);
        Controller().OnFeverSound(false);
    }
    const float reelStep = reel.inZone ? kFeverReelStep : kReelStep;
    m_ReelTr->SetLocalEulerAngles(m_ReelTr->LocalEulerAngles() + Vec3(0, 0, -reelStep));
}

// The hook

Routine PanelSingleFishing::OnGaugeStart(bool bPreviewBooster) {
    // Loops over hook attempts: each failed one asks for a retry, and an accepted retry runs Hook
    // again with a new countdown. The loop ends with a hooked fish, a declined offer, or at once
    // in the no-retry tutorial step. The drag state afterwards tells which ending applies.
    CallbackFishingStep(eFishingStep::Hook);
    PlaySound(m_BiteSound);
    m_MainTouchGroup->SetActive(true);
    m_HookAni->SetActive(true);
    m_IngameTouch->SetActive(true);
    m_isRehook = false;
    while (true) {
        co_await Hook(bPreviewBooster);
        if (TutorialManager::CurTutorialStep() == kNoRetryTutorialStep || State() == DragStates::Fight) break;
        co_await Broken();
        if (!std::exchange(m_isRehook, false)) break;
    }
    m_HookAni->SetActive(false);
    if (State() == DragStates::Fight) {
        // Started as a routine of its own, since this one ends here and its handle is the one that
        // RestartHookPhase stops.
        StartRoutine(OnFightGaugeStart());
        co_return;
    }
    // Cleared before leaving, so that OnOut does not repeat the cancel made a few steps below.
    m_isCastLive = false;
    PlaySound(m_FailSound);
    FishingNetwork::Instance().SendEndGameReq(false, EFishingFailureReason::HOOK_FAILURE);
    CallbackFishingStep(eFishingStep::HookFaild);
    Controller().OnFinghtCancle();
    ResetEntryAnimation();
    m_IngameTouch->SetActive(false);
    Leave();
}

Routine PanelSingleFishing::Hook(bool bPreviewBooster) {
    // Hook returns no result: it ends either on Fight or on an expired countdown, and the caller
    // checks the drag state to tell them apart. The vibration timer starts at zero, so the first
    // pulse comes at once and the others follow about every 0.2 seconds. A preview cast has
    // neither countdown nor vibration.
    float remaining = CommonDefine::Values().HookPeriod;
    float vibrate = 0;
    // A preview cast waits for as long as the player looks at the next fish.
    while (State() != DragStates::Fight) {
        if (!bPreviewBooster) {
            remaining -= Time().Delta();
            if (vibrate <= 0) {
                VibrationManager::Instance().VibrateSuccess();
                vibrate = kVibrateInterval;
            }
            vibrate -= Time().Delta();
            if (remaining <= 0) break;
        }
        co_await NextFrame{};
    }
    if (ClosePreviewBooster) ClosePreviewBooster();
}

// Shows the retry offer and waits for it to close, leaving the answer in m_isRehook. The drag
// state is set to None first so that UpdateArrow ignores the finger while the offer is up.
Routine PanelSingleFishing::Broken() {
    OnShakeRoutine.Stop();
    Input().Reset();
    Input().SetDragState(DragStates::None);
    m_MainTouchBtn->SetLocalPosition(m_MainTouchBtnPos);
    const Ref<PanelPopupBroken> popup = PanelRegistry::Instance().Get<PanelPopupBroken>();
    // Without a popup m_isRehook keeps its value; both callers have it at false beforehand, so
    // this counts as a declined offer.
    if (!popup) co_return;
    UIPopupPanelManager::PlayPopup(popup);
    while (popup->ActiveSelf()) co_await NextFrame{};
    m_isRehook = popup->IsRehook;
}

// The fight

Routine PanelSingleFishing::OnFightGaugeStart() {
    CallbackFishingStep(eFishingStep::Fight);
    PlaySound(m_HookSound);
    m_MainFightGaugeGroup->SetActive(true);
    m_FishHPGaugeGroup->SetActive(true);
    m_FishHPDamage->SetActive(false);
    const CommonDefine::ConfigValues& config = CommonDefine::Values();
    // RoutineTutorialDesc clears m_FirstTutorial, so the pages appear once for this screen object,
    // however many fights follow. They are awaited before OnFightStart, which keeps the fight from
    // running while the player reads.
    if (config.TutorialPauseGuide && !TutorialManager::IsCompleteTutorial() &&
        TutorialManager::CurTutorialStep() == kNoRetryTutorialStep && m_FirstTutorial) {
        co_await RoutineTutorialDesc();
    }
    // The controller runs the fight from here, and this screen draws it as it steps.
    Controller().OnFightStart();
    const Vec3 mark = m_MainFightTargetBar->LocalEulerAngles();
    m_MainFightTargetBar->SetLocalEulerAngles({mark.x, mark.y, TheFight().MarkAngle()});
    // The shake reads the gauge after each of the fight's steps.
    if (m_isIngameTensionAlert) {
        // A second shake routine would move the same group as the first and double its steps, so
        // the old one goes first.
        OnShakeRoutine.Stop();
        OnShakeRoutine = StartRoutine(GaugeShakeAni());
    }
}

void PanelSingleFishing::DrawTension(bool moved) {
    const Fight& fight = TheFight();
    // The fever effect follows the gauge inside the zone, a frame behind the gauge, as the player judged it.
    if (fight.InFeverZone(fight.SeenTension())) {
        // Only the z angle follows the tension; x and y keep what the layout gave them.
        const Vec3 angles = m_FeverEffect->LocalEulerAngles();
        m_FeverEffect->SetLocalEulerAngles(
            {angles.x, angles.y, (fight.SeenTension() - kFeverEffectCentre) / -Fight::kTensionPerDegree});
    }
    m_MainFightGaugeBar->SetFillAmount(fight.ShownTension());
    if (moved) OnGaugeAni(fight.Gauge().isPlus);
}

void PanelSingleFishing::OnFightLost(Fight::Outcome outcome) {
    // A fight that was BrokenOff gets no failure step, sound or input reset here, yet it still
    // goes through OnFightEnd and its retry offer.
    if (outcome != Fight::Outcome::BrokenOff) {
        CallbackFishingStep(eFishingStep::FishingFaild);
        PlaySound(outcome == Fight::Outcome::LineCut ? m_LineBreakSound : m_FailSound);
        Input().Reset();
        Input().SetDragState(DragStates::None);
    }
    StartRoutine(OnFightEnd());
}

Routine PanelSingleFishing::OnFightEnd() {
    m_isRehook = false;
    if (TutorialManager::CurTutorialStep() != kNoRetryTutorialStep) co_await Broken();
    // A bought retry goes back to the hook, not into the lost fight: the controls are reset and a
    // new hook phase starts. The cast stays live, so closing the screen later still cancels it.
    if (m_isRehook) {
        Input().SetDragState(DragStates::Hook);
        Init(false);
        m_MainTouchBtn->SetLocalPosition(m_MainTouchBtnPos);
        RestartHookPhase(IsPreviewCast());
        co_return;
    }
    // From here the cast counts as ended, so the closing that Leave brings about does not cancel
    // it a second time.
    m_isCastLive = false;
    Controller().EndLostFight();
    OnMainInit(false);
    UIManager::Instance().BottomMenuStartAni(false);
    Bars().PlayCastAnimation(false);
    Leave();
}

void PanelSingleFishing::OnGaugeAni(bool isPlus) {
    Vec3 position = m_MainFightGaugeGroup->LocalPosition();
    if (isPlus) {
        // While isPlus holds, the group sinks to -155 and then trembles there: a step at exactly
        // -155 lifts it to -154.8 and the next one brings it back. Otherwise it climbs and stays
        // at -55.
        position.y = position.y == kGaugeLow ? position.y + kGaugeRise : std::max(position.y - kGaugeRise, kGaugeLow);
    } else {
        position.y = std::min(position.y + kGaugeFall, kGaugeHigh);
    }
    m_MainFightGaugeGroup->SetLocalPosition(position);
}

// Sways the gauge group sideways, one step per frame, turning round once x has passed the current
// width on either side. It has no end of its own and runs until OnShakeRoutine is stopped, as
// Broken does before the retry offer.
Routine PanelSingleFishing::GaugeShakeAni() {
    if (!m_MainFightGaugeGroup || !m_MainFightGaugeBar) co_return;
    float width = 0, step = 0;
    bool shaking = false, right = true;
    while (true) {
        const float fill = m_MainFightGaugeBar->FillAmount();
        const float top = TensionGauge::kMaxGauge;
        Vec3 position = m_MainFightGaugeGroup->LocalPosition();
        if (fill < kShakeLow) {
            shaking = true;
            // An empty gauge gets the largest sway, width 10 and step 10. Just above empty the
            // step drops to about half of that, because it is then scaled by kShakeStep.
            width = fill == 0 ? kShakeWidth : (top - fill) / top * kShakeWidth;
            step = fill == 0 ? kShakeWidth : (top - fill) / top * kShakeStep;
        } else if (fill <= kShakeHigh) {
            // On entering the calm band the group is centred once; after that x is left alone
            // until the shaking starts again.
            if (std::exchange(shaking, false)) position.x = 0;
        } else {
            shaking = true;
            // Here the width shrinks and the step grows as the fill nears the top: at nine tenths
            // of it the width is 1 and the step 4.5. At exactly the top both jump to 10.
            width = fill == top ? kShakeWidth : (top - fill) / top * kShakeWidth;
            step = fill == top ? kShakeWidth : fill / top * kShakeStep;
        }
        if (shaking) {
            if (!right) {
                if (position.x >= -width) {
                    position.x -= step;
                } else {
                    right = true;
                }
            } else if (position.x <= width) {
                position.x += step;
            } else {
                right = false;
            }
        }
        m_MainFightGaugeGroup->SetLocalPosition(position);
        co_await NextFrame{};
    }
}

void PanelSingleFishing::OnDamageText(int damage) {
    m_FishHPDamage->SetActive(false);
    // The number is shown negated, so a damage of 25 reads "-25". Switching the label off and on
    // makes every hit activate it afresh, even while the previous number is still showing.
    m_FishHPDamage->SetText(std::to_string(-damage));
    m_FishHPDamage->SetActive(true);
    if (m_FishHPGaugeBar && ActiveInHierarchy()) {
        // Only one slide may drive the bar at a time. The new one starts from the value now shown,
        // so quick hits carry on from there without a jump.
        m_hpBar.Stop();
        m_hpBar = StartRoutine(OnFishHPGaugeBarEffect(Controller().FishHpPecent()));
    }
}

Routine PanelSingleFishing::OnFishHPGaugeBarEffect(float endHPPecent) {
    const float from = m_FishHPGaugeBar->Value();
    for (float t = 0; t < 1;) {
        t += Time().Delta() * kHpBarSpeed;
        m_FishHPGaugeBar->SetValue(Lerp(from, endHPPecent, t));
        co_await NextFrame{};
    }
}

// Endings

void PanelSingleFishing::EndCast() { m_isCastLive = false; }

void PanelSingleFishing::PlaySound(const std::shared_ptr<AudioClip>& clip) const {
    AudioManager::Instance().PlayAudioClip(clip);
}

void PanelSingleFishing::ResetEntryAnimation() {
    if (m_SingPlayUIAni->FindClip(m_SingPlayUIAniClip)) m_SingPlayUIAni->Pose(m_SingPlayUIAniClip, 0);
}

// A battle only closes this screen; single play has to change the phase to get back to the main
// menu.
void PanelSingleFishing::Leave() {
    if (IsBattle()) {
        OutNow();
    } else {
        PhaseManager::Instance().ChangePhase(CommonDefine::Phase::MainMenu, true);
    }
}

// Ends the cast much as a failed hook does, but reports NONE as the reason and plays no failure
// sound or step. EndCast comes before the cancel and Leave so that OnOut does not cancel again.
void PanelSingleFishing::GiveupFishing() {
    m_HookAni->SetActive(false);
    EndCast();
    FishingNetwork::Instance().SendEndGameReq(false, EFishingFailureReason::NONE);
    Controller().OnFinghtCancle();
    ResetEntryAnimation();
    m_IngameTouch->SetActive(false);
    Leave();
}

// The next fish gets a hook phase without a countdown, as this callback belongs to the preview.
void PanelSingleFishing::CallbackSingleGameStart() { RestartHookPhase(true); }

// Stops every routine of this screen, the hook wait included, until CallbackSingleGameStart begins
// a new one.
void PanelSingleFishing::CallbackSingleGameStop() { StopAllRoutines(); }

// The first fight's pages

Routine PanelSingleFishing::RoutineTutorialDesc() {
    m_FirstTutorialFinish = false;
    m_FirstTutorial = false;
    goTutorialDescAGroup->SetActive(IsLayoutA());
    goTutorialDescBGroup->SetActive(!IsLayoutA());
    goTutorialDesc = IsLayoutA() ? goTutorialDescAType : goTutorialDescBType;
    goTutorialTap = IsLayoutA() ? goTutorialTapAType : goTutorialTapBType;
    goTop->SetActive(false);
    goContents->SetActive(false);
    goTutorialDescGroup->SetActive(true);
    m_TutorialTouch = true;
    m_TutorialDescCount = 0;
    for (int page = 0; page < kTutorialPages; ++page) {
        goTutorialDesc[page]->SetActive(page == 0);
        goTutorialTap[page]->SetActive(false);
    }
    // Each page stands for two seconds before its tap hint appears, and only then can a click turn
    // it, so the four pages take at least eight seconds. m_TutorialTouch is true during that delay
    // and false while a click is awaited.
    while (m_TutorialDescCount < kTutorialPages) {
        if (m_TutorialTouch) {
            co_await Seconds{kTutorialPageDelay};
            goTutorialTap[m_TutorialDescCount]->SetActive(true);
            m_TutorialTouch = false;
        } else {
            co_await NextFrame{};
        }
    }
    goTop->SetActive(true);
    goContents->SetActive(true);
    goTutorialDescGroup->SetActive(false);
    if (IsLayoutA()) {
        m_ArrowObj->SetActive(true);
    } else {
        m_TapObj->SetActive(true);
        // Forgets a hold from before the pages, so that in this layout the fight needs a new press
        // to count as pulled.
        m_IsBtnPress = false;
    }
    while (!m_FirstTutorialFinish) co_await NextFrame{};
}

void PanelSingleFishing::OnClickTutorialTouch(SceneObject&) {
    // The page list is filled when RoutineTutorialDesc starts, so a click before that finds it
    // empty and must not index into it.
    if (goTutorialDesc.empty()) {
        m_TutorialDescCount = kTutorialPages;
        m_TutorialTouch = false;
        return;
    }
    // Clicks during a page's two-second delay are dropped, which keeps a quick double tap from
    // skipping a page.
    if (m_TutorialTouch) return;
    goTutorialDesc[m_TutorialDescCount]->SetActive(false);
    ++m_TutorialDescCount;
    goTutorialDesc[m_TutorialDescCount]->SetActive(true);
    m_TutorialTouch = true;
}
