/*
 * Runs one battle cast, from the pull or tap to the bite. The press, click and per-frame handlers
 * mostly just move the drag state held by InputManager, and StartCast launches the gauge
 * coroutine. That coroutine swings the needle until the state becomes Hook, grades the angle,
 * sends the start request and waits out the throw and the bite. OnGameStart leaves the server's
 * answer in m_GameStartType, which the coroutine reads after those waits. On Start the battle's
 * fishing screen opens and these controls hide until FinishFishing; otherwise EndCastAtRest
 * reports a failed hook.
 */
#include "fishing/screens/battle/UIFishing.h"

#include "base/Random.h"
#include "core/LobbyBars.h"
#include "core/UIManager.h"
#include "core/audio/VibrationManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/scene/Binder.h"
#include "fishing/GameController.h"
#include "fishing/controls/InputManager.h"
#include "fishing/screens/PanelSingleFishing.h"
#include "protocol/requests/FishingRequests.h"
#include "tackle/BoosterPreview.h"
#include "tackle/EquipManager.h"

namespace {

using DragStates = CommonDefine::DragStates;
using eLodState = CommonDefine::eLodState;

/// The battle has its own copy of the fishing screen, asked for by name.
constexpr std::string_view kBattleFishing = "PanelSingleFishingBattle";

InputManager& Input() { return InputManager::Instance(); }
GameController& Controller() { return GameController::Instance(); }
// True for the handle that is pulled down to cast and released to hook, false for the single
// button tapped once for each.
bool IsLayoutA() { return CommonDefine::Values().IsIngameBtnTypeA; }

}  // namespace

void UIFishing::Bind(Binder& bind) {
    bind(FIELD(goTarget), FIELD(goAccuracyBooster), FIELD(goUIFishing), FIELD(m_MainTouchBtn), FIELD(m_MainTouchHandle),
         FIELD(m_MainTouchBack), FIELD(m_MainTouchGroup), FIELD(m_MainStartBtnTypeB), FIELD(m_ArrowObj),
         FIELD(m_MainGaugeGroup), FIELD(m_MainGaugeBar), FIELD(m_HookAni), FIELD(m_ReelTr), FIELD(m_IngameTouch));
    m_castResult.Bind(bind);
}

void UIFishing::OnWake() {
    m_MainTouchBtn->OnPress(this, &UIFishing::OnPressFunction);
    m_IngameTouch->OnPress(this, &UIFishing::OnPressFunction);
    m_MainStartBtnTypeB->OnClick(this, &UIFishing::OnClickFunction);
    // Pulling moves the button, so its place is kept here, before any press, for OnIn to restore.
    m_MainTouchBtnPos = m_MainTouchBtn->LocalPosition();
}

Ref<PanelSingleFishing> UIFishing::FishingScreen() const {
    return PanelRegistry::Instance().Get<PanelSingleFishing>(kBattleFishing);
}

void UIFishing::OnIn(bool isFirstCall) {
    if (!isFirstCall) Controller().OnCameraReset();
    FishingScreen()->SetActive(false);
    Init(false);
    m_MainTouchBtn->SetActive(IsLayoutA());
    m_MainTouchHandle->SetActive(IsLayoutA());
    m_MainTouchBack->SetActive(IsLayoutA());
    m_MainStartBtnTypeB->SetActive(!IsLayoutA());
    m_MainTouchBtn->SetLocalPosition(m_MainTouchBtnPos);
}

void UIFishing::OnOut() {
    // Stopped first: a cast still in its bite wait would otherwise go on and could open the
    // fishing screen after the battle screen has gone.
    m_gaugeRoutine.Stop();
    CloseFishingScreen();
}

void UIFishing::CloseFishingScreen() {
    const Ref<PanelSingleFishing> screen = FishingScreen();
    if (screen->ActiveSelf()) screen->OutNow();
}

void UIFishing::SetGameInfo(EGameMode eGameMode, int UsingLureID) {
    m_GameMode = eGameMode;
    m_UsingLureID = UsingLureID;
}

// Only records the outcome. An answer that comes during the throw is not lost, because the
// coroutine clears the field before it sends the request and not again until it has read it.
void UIFishing::OnGameStart(EErrorCode error) {
    if (error != EErrorCode::SUCCESS) {
        m_GameStartType = StartType::Error;
        return;
    }
    m_GameStartType = StartType::Start;
    Controller().IngameType = CommonDefine::GameTypes::Battle;
}

void UIFishing::OutSingleFishing() { CloseFishingScreen(); }

void UIFishing::FinishFishing() {
    CloseFishingScreen();
    Init(false);
}

void UIFishing::OnDamageText(int damage) {
    const Ref<PanelSingleFishing> screen = FishingScreen();
    if (screen->ActiveSelf()) screen->OnDamageText(damage);
}

void UIFishing::Init(bool isFirstCall) {
    goUIFishing->SetActive(true);
    OnMainInit(isFirstCall);
    Controller().OnLodAniStart(eLodState::Idle);
}

void UIFishing::OnMainInit(bool check) {
    m_MainTouchGroup->SetActive(true);
    // The rest height is known only after the first press has been measured; before that the
    // handle has not been moved by a pull.
    if (!check && m_pull.IsMeasured()) SetHandleHeight(m_pull.RestY());
    m_ReelTr->SetLocalEulerAngles(Vec3(0));
    for (const Ref<SceneObject>& hidden : {m_HookAni, m_MainGaugeGroup, m_IngameTouch}) hidden->SetActive(false);
    m_castResult.Hide();
    m_GameStartType = StartType::none;
}

void UIFishing::SetHandleHeight(float y) {
    if (m_MainTouchBtn) PullHandle::PlaceAt(*m_MainTouchBtn, y);
}

// Measures one frame after the first press. Until then UpdateArrow returns early, so the handle
// does not follow the finger on an unmeasured pull.
Routine UIFishing::OnReset() {
    co_await NextFrame{};
    if (m_MainTouchBtn) m_pull.Measure(*m_MainTouchBtn, m_MainTouchBack);
}

void UIFishing::OnPressFunction(SceneObject&, bool down) {
    if (down) {
        if (!m_pull.IsMeasured()) StartRoutine(OnReset());
        m_ArrowObj->SetActive(false);
        Input().SetCatch();
        m_pull.Press(PullHandle::FingerY());
        return;
    }
    m_ReelTr->SetLocalEulerAngles(Vec3(0));
    m_ArrowObj->SetActive(true);
    if (m_pull.IsMeasured()) SetHandleHeight(m_pull.RestY());
    Input().Reset();
    // Letting go is the hook in the handle layout: Ready becomes Hook, which ends the needle loop
    // in OnGaugeStart. During a fight it becomes FightStop instead, and other states stay as they
    // are.
    switch (Input().DragState()) {
        case DragStates::Ready: Input().SetDragState(DragStates::Hook); break;
        case DragStates::Fight:
        case DragStates::FightReady: Input().SetDragState(DragStates::FightStop); break;
        default: break;
    }
}

// The first tap casts and sets Ready, the second sets Hook and stops the needle. Taps in any other
// state do nothing.
void UIFishing::OnClickFunction(SceneObject&) {
    const DragStates state = Input().DragState();
    if (state == DragStates::None || state == DragStates::Catch) {
        StartCast();
    } else if (state == DragStates::Ready) {
        Input().SetDragState(DragStates::Hook);
    }
}

void UIFishing::OnLateFrame() {
    if (IsLayoutA()) UpdateArrow();
}

void UIFishing::UpdateArrow() {
    const DragStates state = Input().DragState();
    if (!ActiveInHierarchy() || !m_pull.IsMeasured()) return;
    // Only these states let the finger move the handle. Once a cast has set Ready, the handle
    // stays where the pull left it until release.
    if (state != DragStates::Catch && state != DragStates::FightReady && state != DragStates::Fight) return;
    const float fingerY = PullHandle::FingerY();
    if (m_pull.IsPulled(fingerY)) {
        if (state == DragStates::FightReady) Input().SetDragState(DragStates::Fight);
        SetHandleHeight(m_pull.EndY());
        // StartCast changes the state to Ready, so holding the handle down does not cast again on
        // the next frame.
        if (state == DragStates::Catch) StartCast();
        return;
    }
    // Easing off before the end of the pull drops Fight back to FightReady, and pulling to the end
    // again resumes it, without lifting the finger.
    if (state == DragStates::Fight) Input().SetDragState(DragStates::FightReady);
    SetHandleHeight(m_pull.Follow(fingerY));
}

void UIFishing::StartCast() {
    // Ready comes before the coroutine so that the next tap or release counts as the hook and not
    // as a new cast. Any earlier gauge routine is stopped, so a single one turns the needle.
    Input().SetDragState(DragStates::Ready);
    Controller().OnLodAniStart(eLodState::Ready);
    m_gaugeRoutine.Stop();
    m_gaugeRoutine = StartRoutine(OnGaugeStart());
}

Routine UIFishing::OnGaugeStart() {
    // The same flag picks the target on view and is passed to the grading below.
    const bool accuracy = EquipManager::Instance().IsUsingBooster(static_cast<int>(EBoosterID::ACCURACY));
    goAccuracyBooster->SetActive(accuracy);
    goTarget->SetActive(!accuracy);
    m_MainGaugeGroup->SetActive(true);
    // Without a gauge bar the result stays NONE and the request goes out at once, with no wait for
    // a hook.
    EResultCasting result = EResultCasting::NONE;
    if (m_MainGaugeBar) {
        m_needle = CastingNeedle();
        float angle = 0;
        m_MainGaugeBar->SetLocalEulerAngles(Vec3(0, 0, angle));
        while (Input().DragState() != DragStates::Hook) {
            co_await NextFrame{};
            angle = m_needle.Step(angle, Time().Delta());
            m_MainGaugeBar->SetLocalEulerAngles(Vec3(0, 0, angle));
        }
        // The graded angle is the last one given to the bar, so the grade belongs to the needle
        // position on screen.
        result = CastingNeedle::Grade(angle, accuracy);
        m_castResult.Show(result);
    }

    // Cleared before sending, so that the answer to an earlier cast cannot be taken for this one.
    m_GameStartType = StartType::none;
    FishingRequests::Instance().SendStartGameReq(m_GameMode, result, m_UsingLureID);
    VibrationManager::Instance().VibrateSuccess();
    m_MainTouchGroup->SetActive(false);
    Controller().OnLodAniStart(eLodState::Start);
    co_await Seconds{kThrowSeconds};

    m_MainGaugeGroup->SetActive(false);
    while (Controller().IsLodAniPlay()) co_await NextFrame{};
    // A roll of 3 waits 3 seconds; if the answer is still missing, the loop below allows about 3
    // more. An answer already in skips the loop.
    float wait = Service<Random>().Range(kBiteWaitMin, kBiteWaitMax);
    co_await Seconds{wait};
    // A late answer gets as long again, counted frame by frame.
    while (m_GameStartType == StartType::none && wait > 0) {
        co_await NextFrame{};
        wait -= Time().Delta();
    }

    m_MainTouchGroup->SetActive(true);
    // A refusal and a missing answer both fall through to EndCastAtRest.
    if (m_GameStartType == StartType::Start) {
        const Ref<PanelSingleFishing> screen = FishingScreen();
        screen->SetGameInfo(m_GameMode, m_UsingLureID);
        UIPopupPanelManager::PlayPopup(screen);
        goUIFishing->SetActive(false);
        co_return;
    }
    EndCastAtRest();
}

// Ends a cast that never reached the fishing screen: the server is told of a hook failure, then
// the bars, the blocked touches and the shown grade are put back.
void UIFishing::EndCastAtRest() {
    FishingRequests::Instance().SendEndGameReq(false, EFishingFailureReason::HOOK_FAILURE);
    Controller().OnFinghtCancle();
    // A preview that never came would otherwise keep the screen blocked until the battle ends.
    UIPopupPanelManager::Instance().CloseTouchDefence();
    BoosterPreview::Instance().Clear();
    UIManager::Instance().BottomMenuStartAni(false);
    Bars().PlayCastAnimation(false);
    m_IngameTouch->SetActive(false);
    m_castResult.Hide();
    m_GameStartType = StartType::none;
}
