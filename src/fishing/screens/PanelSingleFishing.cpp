#include "fishing/screens/PanelSingleFishing.h"

#include "base/Random.h"
#include "core/PhaseManager.h"
#include "core/UIManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrationManager.h"
#include "core/localisation/Localization.h"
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
#include "lobby/PanelTop.h"
#include "protocol/FishingNetwork.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"

namespace {

using CommonDefine::DragStates;
using CommonDefine::eLodState;

/// Fill units of the gauge for each degree that the target mark turns.
constexpr float kFeverData = 0.0027608695f;
/// The fill at which the target mark points when it is not turned, and half the fever zone's width.
constexpr float kFeverCentre = 0.11675f;
constexpr float kFeverHalfWidth = 0.03175f;
/// Where the fever effect points when it is not turned.
constexpr float kFeverEffectCentre = 0.11723913f;
constexpr float kTargetMinAngle = -20;
constexpr float kTargetMaxAngle = 10;
constexpr float kVibrateInterval = 0.2f;
constexpr float kReelStep = 6;
constexpr float kFeverReelStep = 30;
constexpr float kHpBarSpeed = 10;
constexpr int kTutorialPages = 4;
constexpr float kTutorialPageDelay = 2;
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
    m_MainTouchBtnPos = m_MainTouchBtn->LocalPosition();
    m_OrigMainGaugePos = m_MainFightGaugeGroup->LocalPosition();

    // The controller knows no screen. In a battle the battle screen takes its damage and its landing, and hands them
    // to its own copy of this screen.
    GameController& controller = Controller();
    controller.FishDamaged.Add(this, [this](int damage) {
        if (!IsBattle() && Controller().IngameType != CommonDefine::GameTypes::Battle) OnDamageText(damage);
    });
    controller.LandingScreenClose.Add(this, [this] {
        if (IsBattle() || Controller().IngameType == CommonDefine::GameTypes::Battle || !ActiveSelf()) return;
        m_isCastLive = false;
        OutNow();
    });
}

void PanelSingleFishing::SetGameInfo(EGameMode eGameMode, int UsingLureID) {
    m_GameMode = eGameMode;
    m_UsingLureID = UsingLureID;
}

void PanelSingleFishing::OnIn(bool /*isFirstCall*/) {
    goTop->SetActive(true);
    goContents->SetActive(true);
    goTutorialDescGroup->SetActive(false);
    m_isPreview = IsPreviewCast();
    if (m_isPreview && OpenPreviewBooster) OpenPreviewBooster(*this);
    m_isIngameTensionAlert = DataManager::Instance().GetCommonConfig<int>("Ingame_Tension_Alert") == 1;
    if (!std::exchange(m_isFirstOpening, false)) Controller().OnCameraReset();
    Init(false);
    m_MainTouchGroup->SetActive(true);
    m_MainTouchBtn->SetActive(IsLayoutA());
    m_MainTouchHandle->SetActive(IsLayoutA());
    m_MainStartBtnTypeB->SetActive(!IsLayoutA());
    // The handle's track means nothing to a player who holds a button.
    m_MainTouchBack->SetActive(IsLayoutA());
    m_HookLabel->SetText(Localize(IsLayoutA() ? "Ingame_Hooking" : "Ingame_GroupB_Hooking"));
    m_MainTouchBtn->SetLocalPosition(m_MainTouchBtnPos);
    m_isCastLive = true;
    RestartHookPhase(m_isPreview);
}

void PanelSingleFishing::OnOut() {
    if (ClosePreviewBooster) ClosePreviewBooster();
    // Closed from outside in mid-cast (a logout, a lost battle): the scene must not go on fighting behind the lobby.
    // A landing closes the screen too, and a scene that was put to rest already needs nothing more.
    const GameController& controller = Controller();
    const bool landing = m_GameStartType == StartType::Start && controller.FishPresentHp < 1;
    if (std::exchange(m_isCastLive, false) && controller.ResultInfo() && !landing) {
        UIPopupPanel::AfterClosing([] { GameController::Instance().OnFinghtCancle(); });
    }
}

void PanelSingleFishing::Init(bool isFirstCall) {
    m_gauge.m_PatternDicIndex = 0;
    OnMainInit(isFirstCall);
    Controller().OnLodAniStart(eLodState::Idle);
}

void PanelSingleFishing::OnMainInit(bool check) {
    if (!check && m_pull.IsMeasured()) m_MainTouchBtn->SetPosition(m_pull.Rest());
    m_MainFightGaugeGroup->SetLocalPosition(m_OrigMainGaugePos);
    m_ReelTr->SetLocalEulerAngles(Vec3(0));
    for (const Ref<SceneObject>& hidden :
         {m_HookAni, m_MainFightGaugeGroup, m_FishHPGaugeGroup, m_MainFightTargetBar, m_FeverEffect, m_IngameTouch}) {
        hidden->SetActive(false);
    }
    m_gauge.m_PatternDicIndex = 0;
    m_GameStartType = StartType::none;
}

void PanelSingleFishing::RestartHookPhase(bool preview) {
    m_GaugeStartRoutine.Stop();
    m_GaugeStartRoutine = StartRoutine(OnGaugeStart(preview));
}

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
        m_FirstTutorialFinish = true;
        if (!m_pull.IsMeasured()) StartRoutine(OnReset());
        m_gauge.m_PatternIndex = 0;
        hint->SetActive(false);
        Input().SetCatch();
        m_pull.Press(PullHandle::FingerY());
        return;
    }
    m_gauge.m_PatternIndex = 0;
    hint->SetActive(true);
    // Until the handle's rest is measured there is nowhere to put it back.
    if (m_pull.IsMeasured()) SetHandleHeight(m_pull.RestY());
    Input().Reset();
    if (State() == DragStates::Ready) {
        Input().SetDragState(DragStates::Hook);
    } else if (State() == DragStates::Fight || State() == DragStates::FightReady) {
        Input().SetDragState(DragStates::FightStop);
        m_dragTime = 0;
        m_gauge.NextHoldSet();
    }
}

void PanelSingleFishing::OnLateFrame() {
    if (ActiveInHierarchy()) UpdateArrow();
}

void PanelSingleFishing::UpdateArrow() {
    const DragStates state = State();
    if (!m_pull.IsMeasured() ||
        (state != DragStates::Catch && state != DragStates::FightReady && state != DragStates::Fight)) {
        return;
    }
    const float y = PullHandle::FingerY();
    const bool pulled = IsLayoutA() ? m_pull.IsPulled(y) : m_IsBtnPress;
    float handleY = m_pull.EndY();
    if (!pulled) {
        if (state == DragStates::Fight) {
            Input().SetDragState(DragStates::FightReady);
            m_dragTime = 0;
            m_gauge.m_PatternIndex = 0;
            m_gauge.NextReleaseSet();
        }
        handleY = m_pull.Follow(y);
    } else if (state == DragStates::FightReady) {
        Input().SetDragState(DragStates::Fight);
    } else if (state == DragStates::Catch) {
        Input().SetDragState(DragStates::Ready);
        RestartHookPhase(false);
    } else {
        OnFeverDrag();
    }
    SetHandleHeight(handleY);
}

void PanelSingleFishing::OnFeverDrag() {
    const float fill = m_MainFightGaugeBar->FillAmount();
    const bool inZone = m_isfevertime && m_FeverMinData <= fill && fill <= m_FeverMaxData;
    const float reelStep = inZone ? kFeverReelStep : kReelStep;
    if (m_dragTime <= 0) {
        if (inZone) {
            VibrationManager::Instance().VibrateSuccess();
            Controller().OnShakeAni();
            m_dragTime = kVibrateInterval;
        }
        Controller().OnFeverSound(inZone);
    }
    m_dragTime -= Time().UnscaledDelta();
    if (Controller().IsFeverTime && !m_isfevertime && m_GameStartType == StartType::Start) {
        CallbackFishingStep(eFishingStep::FeverOn);
        PlaySound(m_FeverSound);
        m_MainFightTargetBar->SetActive(true);
        m_FeverEffect->SetActive(true);
        const Vec3 angles = m_FeverEffect->LocalEulerAngles();
        if (fill <= m_FeverMinData) {
            m_FeverEffect->SetLocalEulerAngles({angles.x, angles.y, (m_FeverMinData - kFeverCentre) / -kFeverData});
        } else if (fill >= m_FeverMaxData) {
            m_FeverEffect->SetLocalEulerAngles({angles.x, angles.y, (m_FeverMaxData - kFeverCentre) / -kFeverData});
        }
        m_isfevertime = true;
    }
    if (!Controller().IsFeverTime && m_isfevertime) {
        CallbackFishingStep(eFishingStep::FeverOff);
        m_FeverEffect->SetActive(false);
        m_MainFightTargetBar->SetActive(false);
        m_isfevertime = false;
        Controller().OnFeverSound(false);
    }
    m_ReelTr->SetLocalEulerAngles(m_ReelTr->LocalEulerAngles() + Vec3(0, 0, -reelStep));
}

// The hook

Routine PanelSingleFishing::OnGaugeStart(bool bPreviewBooster) {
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
        StartRoutine(OnFightGaugeStart());
        co_return;
    }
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

Routine PanelSingleFishing::Broken() {
    OnShakeRoutine.Stop();
    Input().Reset();
    Input().SetDragState(DragStates::None);
    m_MainTouchBtn->SetLocalPosition(m_MainTouchBtnPos);
    const Ref<PanelPopupBroken> popup = PanelRegistry::Instance().Get<PanelPopupBroken>();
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
    if (config.TutorialPauseGuide && !TutorialManager::IsCompleteTutorial() &&
        TutorialManager::CurTutorialStep() == kNoRetryTutorialStep && m_FirstTutorial) {
        co_await RoutineTutorialDesc();
    }
    if (m_isIngameTensionAlert) {
        OnShakeRoutine.Stop();
        OnShakeRoutine = StartRoutine(GaugeShakeAni());
    }
    PlaceTargetMark();
    GameController& controller = Controller();
    controller.OnFightStart();
    m_gauge.Start();
    m_isfevertime = false;
    m_GameStartType = StartType::Start;
    m_MainFightGaugeBar->SetFillAmount(0);
    while (m_MainFightGaugeBar) {
        const float fill = m_MainFightGaugeBar->FillAmount();
        const bool inZone = m_isfevertime && m_FeverMinData <= fill && fill <= m_FeverMaxData;
        controller.IsFeverDragOn = State() == DragStates::Fight && inZone;
        if (inZone) {
            const Vec3 angles = m_FeverEffect->LocalEulerAngles();
            m_FeverEffect->SetLocalEulerAngles({angles.x, angles.y, (fill - kFeverEffectCentre) / -kFeverData});
        }
        m_MainFightGaugeBar->SetFillAmount(m_gauge.Amount);
        controller.SetPullSoundPitch(m_gauge.Amount);
        const DragStates state = State();
        if (state == DragStates::None) break;
        const TensionGauge::Cue cue = m_gauge.Step(state, Time().UnscaledDelta(), Time().Delta());
        if (cue == TensionGauge::Cue::Pull) controller.OnLodAniStart(eLodState::Pull);
        if (cue == TensionGauge::Cue::Untie) controller.OnLodAniStart(eLodState::Untie);
        if (state == DragStates::Fight || state == DragStates::FightStop || state == DragStates::FightReady) {
            OnGaugeAni(m_gauge.isPlus);
        }
        if (!m_gauge.isStop && !controller.IsLodAniPlay()) controller.OnLodAniStart(eLodState::Fighting);
        // Once the fish has no stamina left the landing is under way, and the gauge can no longer lose it.
        const bool cut = m_gauge.IsLineCut(config.CutLineMaxPowerTime);
        if (controller.FishPresentHp >= 1 && (cut || m_gauge.IsFishRun(config.FishRunMinPowerTime))) {
            CallbackFishingStep(eFishingStep::FishingFaild);
            PlaySound(cut ? m_LineBreakSound : m_FailSound);
            Input().Reset();
            Input().SetDragState(DragStates::None);
            break;
        }
        co_await NextFrame{};
    }
    co_await OnFightEnd();
}

void PanelSingleFishing::PlaceTargetMark() {
    const float a = Service<Random>().Range(kTargetMinAngle, kTargetMaxAngle);
    const Vec3 mark = m_MainFightTargetBar->LocalEulerAngles();
    m_MainFightTargetBar->SetLocalEulerAngles({mark.x, mark.y, a});
    const float centre = kFeverCentre - a * kFeverData;
    m_FeverMinData = centre - kFeverHalfWidth;
    m_FeverMaxData = centre + kFeverHalfWidth;
}

Routine PanelSingleFishing::OnFightEnd() {
    if (Controller().FishPresentHp < 1) co_return;
    m_isRehook = false;
    if (TutorialManager::CurTutorialStep() != kNoRetryTutorialStep) co_await Broken();
    if (m_isRehook) {
        Input().SetDragState(DragStates::Hook);
        Init(false);
        m_MainTouchBtn->SetLocalPosition(m_MainTouchBtnPos);
        RestartHookPhase(IsPreviewCast());
        co_return;
    }
    m_isCastLive = false;
    Controller().OnFinghtCancle();
    FishingNetwork::Instance().SendEndGameReq(false, EFishingFailureReason::TENSION_FAILURE);
    OnMainInit(false);
    UIManager::Instance().BottomMenuStartAni(false);
    PanelRegistry::Instance().Get<PanelTop>()->OnStartAni(false);
    Leave();
}

void PanelSingleFishing::OnGaugeAni(bool isPlus) {
    Vec3 position = m_MainFightGaugeGroup->LocalPosition();
    if (isPlus) {
        position.y = position.y == kGaugeLow ? position.y + kGaugeRise : std::max(position.y - kGaugeRise, kGaugeLow);
    } else {
        position.y = std::min(position.y + kGaugeFall, kGaugeHigh);
    }
    m_MainFightGaugeGroup->SetLocalPosition(position);
}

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
            width = fill == 0 ? kShakeWidth : (top - fill) / top * kShakeWidth;
            step = fill == 0 ? kShakeWidth : (top - fill) / top * kShakeStep;
        } else if (fill <= kShakeHigh) {
            if (std::exchange(shaking, false)) position.x = 0;
        } else {
            shaking = true;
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
    m_FishHPDamage->SetText(std::to_string(-damage));
    m_FishHPDamage->SetActive(true);
    if (m_FishHPGaugeBar && ActiveInHierarchy()) {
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

void PanelSingleFishing::Leave() {
    if (IsBattle()) {
        OutNow();
    } else {
        PhaseManager::Instance().ChangePhase(CommonDefine::Phase::MainMenu, true);
    }
}

void PanelSingleFishing::GiveupFishing() {
    m_HookAni->SetActive(false);
    EndCast();
    FishingNetwork::Instance().SendEndGameReq(false, EFishingFailureReason::NONE);
    Controller().OnFinghtCancle();
    ResetEntryAnimation();
    m_IngameTouch->SetActive(false);
    Leave();
}

void PanelSingleFishing::CallbackSingleGameStart() { RestartHookPhase(true); }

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
        m_IsBtnPress = false;
    }
    while (!m_FirstTutorialFinish) co_await NextFrame{};
}

void PanelSingleFishing::OnClickTutorialTouch(SceneObject&) {
    if (goTutorialDesc.empty()) {
        m_TutorialDescCount = kTutorialPages;
        m_TutorialTouch = false;
        return;
    }
    if (m_TutorialTouch) return;
    goTutorialDesc[m_TutorialDescCount]->SetActive(false);
    ++m_TutorialDescCount;
    goTutorialDesc[m_TutorialDescCount]->SetActive(true);
    m_TutorialTouch = true;
}
