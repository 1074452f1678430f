/*
 * Runs a single-player cast from the lobby page and shows the lure in use. A pulled handle (type
 * A) or a button (type B) starts GaugeRoutine, which swings a needle until the drag state becomes
 * Hook, sends the start request and waits for the bite. OnSingleGameStart leaves the request's
 * outcome in m_GameStartType, and the routine reads it at the end to enter the Single phase or
 * call the cast off. InputManager's drag state is the link between the touch handlers and the
 * routine.
 */
#include "lobby/pages/UISingleMain.h"

#include "assets/ResourceManager.h"
#include "base/Random.h"
#include "core/LobbyBars.h"
#include "core/PhaseManager.h"
#include "core/audio/VibrationManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/UIUtility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "fishing/GameController.h"
#include "fishing/controls/InputManager.h"
#include "lobby/PanelMain.h"
#include "lobby/PanelPopupPreviewBooster.h"
#include "protocol/requests/FishingRequests.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "views/lures/LureLook.h"

namespace {

using DragStates = CommonDefine::DragStates;
using eLodState = CommonDefine::eLodState;
using eFishingStep = CommonDefine::eFishingStep;

constexpr const char* kUpgradeGauge = "GaugeBar_Upgrade";
// The lure collection is asked for by name, so the page needs none of its parts.
constexpr std::string_view kLurePopup = "PanelPopupLure";

InputManager& Input() { return InputManager::Instance(); }

}  // namespace

void UISingleMain::Bind(Binder& bind) {
    bind(FIELD(m_MainTouchGroup), FIELD(m_MainTouchBtn), FIELD(m_MainTouchHandle), FIELD(m_MainTouchBack),
         FIELD(m_ArrowObj), FIELD(m_ReelTr), FIELD(m_MainStartBtnTypeB), FIELD(m_TapObj), FIELD(m_IngameTouch),
         FIELD(m_TouchBack), FIELD(m_MainGaugeGroup), FIELD(m_MainGaugeBar), FIELD(goTarget), FIELD(goAccuracyBooster),
         FIELD(m_SingPlayUIAni), FIELD(m_SingPlayUIAniClip), FIELD(m_HookAni));
    bind(FIELD(m_BaitBtn), FIELD(m_LureTexture), FIELD(m_MapTexture), FIELD(m_MapName), FIELD(m_FishName),
         FIELD(m_FishLevel), FIELD(m_FishCardCount), FIELD(m_FishGaugeGroup), FIELD(m_FishGaugeBar), FIELD(m_FishGauge),
         FIELD(m_FishLevelMax), FIELD(m_UpgradeArrow), FIELD(m_FishGrade));
    // The cast result holds fields of its own, bound through the same binder as the page's.
    m_castResult.Bind(bind);
}

void UISingleMain::OnWake() {
    // The type B button is in both lists: its press only toggles the tap hint, and its click
    // drives the cast. The pull handle works by press and release alone.
    for (const Ref<SceneObject>& pressable : {m_MainTouchBtn, m_IngameTouch, m_MainStartBtnTypeB})
        pressable->OnPress(this, &UISingleMain::OnPressFunction);
    for (const Ref<SceneObject>& clickable : {m_TouchBack, m_BaitBtn, m_MainStartBtnTypeB})
        clickable->OnClick(this, &UISingleMain::OnClickFunction);
    // The layout's position is kept before any pull moves the handle, so that ShowControls can
    // restore it.
    m_MainTouchBtnPos = m_MainTouchBtn->LocalPosition();
}

void UISingleMain::OnLateFrame() {
    // Type B has no handle to move, so the per-frame tracking runs for type A alone.
    if (CommonDefine::Values().IsIngameBtnTypeA) UpdateArrow();
}

// The result is dereferenced at once, so the main panel must be registered before the page calls
// this.
PanelMain& UISingleMain::Panel() { return *PanelRegistry::Instance().Get<PanelMain>(); }

void UISingleMain::ShowControls() {
    m_MainTouchBtn->SetLocalPosition(m_MainTouchBtnPos);
    m_MainTouchGroup->SetActive(true);
    const bool isTypeA = CommonDefine::Values().IsIngameBtnTypeA;
    m_MainTouchBtn->SetActive(isTypeA);
    m_MainTouchHandle->SetActive(isTypeA);
    m_MainStartBtnTypeB->SetActive(!isTypeA);
}

void UISingleMain::SetLureInfo() {
    const EquipManager::Lure& lure = EquipManager::Instance().MyLureInfo();
    const DataManager& data = DataManager::Instance();
    const CRefFish* fish = data.GetFishInfo(lure->ID);
    // With no lure in use, or an id without a fish row, the page keeps what it showed before.
    if (lure->ID == 0 || !fish) return;
    const CRefMap* map = data.GetMapInfo(fish->MapID);
    if (map) {
        // The keys are stored, not just the translated texts, so that OnChangeLanguage can write
        // the names again without another lookup.
        m_mapLocalKey = map->Name;
        m_MapName->SetText(Localize(m_mapLocalKey));
    }
    // A map lure is pictured by its place's icon and other lures by their fish. The matching
    // widget is switched on below at once, and its picture follows when the load calls back.
    const bool isMapLure = LureLook::IsMapLure(*fish);
    if (isMapLure) {
        if (map)
            ResourceManager::AssetBundleLoad(map->AssetID, AssetEnum::MapIcon,
                                             {this, &UISingleMain::OnLoadAssetBundle});
    } else {
        ResourceManager::AssetBundleLoad(fish->AssetID, AssetEnum::FishIcon, {this, &UISingleMain::OnLoadAssetBundle});
    }
    m_LureTexture->SetActive(!isMapLure);
    m_MapTexture->SetActive(isMapLure);
    m_fishLocalKey = fish->Name;
    m_FishName->SetText(Localize(m_fishLocalKey));
    m_FishLevel->SetText(LocalizeFormat("Profile_Level", static_cast<int>(lure->Level)));
    m_FishGauge->SetSpriteName(UIUtility::GetGaugeBarGradeName(static_cast<EGrade>(fish->Grade)));
    UIUtility::SetFishGradeColor(fish->Grade, m_FishGrade);

    const auto* levels = data.GetLureLevelListInfo(fish->LevelUpGroupID);
    if (!levels || levels->empty()) return;
    // The number of rows serves as the top level: with 10 rows, level 9 still shows the gauge and
    // level 10 shows the maximum.
    if (lure->Level < static_cast<int>(levels->size())) {
        m_FishGaugeGroup->SetActive(true);
        m_FishLevelMax->SetActive(false);
        // The next level is found by its Level value, so the rows need not be sorted.
        const CRefLureLevel* next = nullptr;
        for (const CRefLureLevel* row : *levels) {
            if (row->Level == lure->Level + 1) {
                next = row;
                break;
            }
        }
        if (!next) return;
        const int needed = next->UpgradeCardAmount;
        // The cast makes the division a float one, so 3 cards of 4 fill 0.75 of the bar. A need of
        // 0 counts as a full bar, which avoids dividing by zero.
        m_FishGaugeBar->SetValue(needed > 0 ? static_cast<float>(lure->Count) / needed : 1.f);
        m_FishCardCount->SetText(Utility::SafeStringFormat("{0}/{1}", lure->Count, needed));
        const bool canUpgrade = lure->Count >= needed;
        // This replaces the grade's sprite set above. That one is written on each call, so the
        // upgrade look goes away once the cards no longer suffice.
        if (canUpgrade) m_FishGauge->SetSpriteName(kUpgradeGauge);
        m_UpgradeArrow->SetActive(canUpgrade);
    } else {
        m_FishGaugeGroup->SetActive(false);
        // A map lure at its top level shows neither the gauge nor the maximum label.
        m_FishLevelMax->SetActive(!isMapLure);
        m_UpgradeArrow->SetActive(false);
    }
}

// Both icon loads end here, and the asset's type tells which widget takes the texture. A load
// without a texture leaves the old picture.
void UISingleMain::OnLoadAssetBundle(const LoadedAsset& loaded) {
    const std::shared_ptr<Texture> texture = loaded.AsTexture();
    if (!texture) return;
    if (loaded.type == AssetEnum::MapIcon) m_MapTexture->SetTexture(texture);
    if (loaded.type == AssetEnum::FishIcon) m_LureTexture->SetTexture(texture);
}

void UISingleMain::OnChangeLanguage() {
    m_FishName->SetText(Localize(m_fishLocalKey));
    m_MapName->SetText(Localize(m_mapLocalKey));
}

void UISingleMain::OnMainInit(bool keepHandle) {
    // Until the handle is first pressed its rest position is the layout's, which it still has.
    if (!keepHandle && m_pull.IsMeasured()) SetHandleHeight(m_pull.RestY());
    m_TapObj->SetActive(true);
    m_ReelTr->SetLocalEulerAngles(Vec3(0));
    for (const Ref<SceneObject>& hidden : {m_HookAni, m_MainGaugeGroup, m_IngameTouch}) hidden->SetActive(false);
    m_castResult.Hide();
    Panel().SetScrollEnabled(true);
    UIUtility::InitAnimation(m_SingPlayUIAni, m_SingPlayUIAniClip, 0);
    // Forgets the last cast's outcome, which would otherwise be left for later readers.
    m_GameStartType = StartType::none;
}

void UISingleMain::SetHandleHeight(float y) {
    if (m_MainTouchBtn) PullHandle::PlaceAt(*m_MainTouchBtn, y);
}

void UISingleMain::OnPressFunction(SceneObject& pressed, bool down) {
    if (&pressed == &*m_MainStartBtnTypeB) {
        // The tutorial's hand sits on the button's corner in the layout and stays there.
        m_TapObj->SetActive(!down);
        return;
    }
    OnPullPress(down);
}

// Serves both the handle and m_IngameTouch, so a press during a fight takes the same path as the
// pull that casts.
void UISingleMain::OnPullPress(bool down) {
    if (!down) return OnPullRelease();
    if (!m_pull.IsMeasured()) StartRoutine(MeasurePull());
    // The handle is pulled down across the page, which must not turn under the finger.
    Panel().SetScrollEnabled(false);
    m_ArrowObj->SetActive(false);
    Input().SetCatch();
    if (Panel().UICamera()) m_pull.Press(PullHandle::FingerY());
}

// The measurement lands one frame after the first press. Until then UpdateArrow and OnPullRelease
// leave the handle where it is, since no rest or end height is known.
Routine UISingleMain::MeasurePull() {
    co_await NextFrame{};
    if (m_MainTouchBtn) m_pull.Measure(*m_MainTouchBtn, m_MainTouchBack);
}

void UISingleMain::OnPullRelease() {
    m_ReelTr->SetLocalEulerAngles(Vec3(0));
    m_ArrowObj->SetActive(true);
    // Before the first measurement the rest position is not known yet, and the handle has not moved.
    if (m_pull.IsMeasured()) SetHandleHeight(m_pull.RestY());
    Input().Reset();
    // What a release means depends on the state. While the needle swings (Ready) it sets Hook,
    // which ends the loop in GaugeRoutine; in a fight it sets FightStop; with nothing under way
    // (None) the page may scroll again.
    switch (Input().DragState()) {
        case DragStates::Ready: Input().SetDragState(DragStates::Hook); break;
        case DragStates::Fight:
        case DragStates::FightReady: Input().SetDragState(DragStates::FightStop); break;
        case DragStates::None: Panel().SetScrollEnabled(true); break;
        default: break;
    }
}

void UISingleMain::UpdateArrow() {
    const DragStates state = Input().DragState();
    if (!ActiveInHierarchy() || !Panel().UICamera() || !m_pull.IsMeasured()) return;
    // The handle follows the finger only when a pull can start a cast or belongs to a fight; in
    // other states it stays put.
    if (state != DragStates::Catch && state != DragStates::FightReady && state != DragStates::Fight) return;
    const float fingerY = PullHandle::FingerY();
    // Past the end of its travel the handle is pinned to EndY. A pull in Catch casts, and one in
    // FightReady turns into Fight. StartCast sets Ready, which the test above rejects on the next
    // frame, so one pull casts once.
    if (m_pull.IsPulled(fingerY)) {
        if (state == DragStates::FightReady) Input().SetDragState(DragStates::Fight);
        SetHandleHeight(m_pull.EndY());
        if (state == DragStates::Catch) StartCast();
        return;
    }
    SetHandleHeight(m_pull.Follow(fingerY));
}

// Shared by the handle and the type B button. Ready has to be set before the gauge starts, because
// a Hook left from earlier would end the needle's loop before it moved.
void UISingleMain::StartCast() {
    Input().SetDragState(DragStates::Ready);
    GameController::Instance().OnLodAniStart(eLodState::Ready);
    OnGaugeStart();
}

void UISingleMain::OnClickFunction(SceneObject& clicked) {
    if (&clicked == &*m_MainStartBtnTypeB) {
        // The first click casts and the next one stops the needle. In the remaining states a click
        // does nothing.
        const DragStates state = Input().DragState();
        if (state == DragStates::None || state == DragStates::Catch) {
            StartCast();
        } else if (state == DragStates::Ready) {
            Input().SetDragState(DragStates::Hook);
        }
    } else if (&clicked == &*m_BaitBtn) {
        if (!TutorialManager::IsCompleteTutorial()) TutorialManager::Instance().SelectQuestLure = 0;
        UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(kLurePopup));
    }
}

void UISingleMain::OnGaugeStart() {
    // A routine still running from an earlier cast is stopped first, so that two of them never
    // turn the same needle or send two requests.
    m_gaugeRoutine.Stop();
    m_gaugeRoutine = StartRoutine(GaugeRoutine());
}

Routine UISingleMain::GaugeRoutine() {
    // Read once for the whole cast, so the target on screen and the grading below agree even if
    // the booster ends while the needle swings.
    const bool accuracy = EquipManager::Instance().IsUsingBooster(static_cast<int>(EBoosterID::ACCURACY));
    goAccuracyBooster->SetActive(accuracy);
    goTarget->SetActive(!accuracy);
    Panel().CallbackFishingStep(eFishingStep::Casting);
    m_MainGaugeGroup->SetActive(true);
    if (!m_SingPlayUIAniClip.empty()) m_SingPlayUIAni->Play(m_SingPlayUIAniClip);
    Bars().PlayCastAnimation(true);
    Panel().SetScrollEnabled(false);

    // NONE is what the request carries when the layout has no gauge bar; the routine then does not
    // wait for Hook.
    EResultCasting result = EResultCasting::NONE;
    if (m_MainGaugeBar) {
        m_needle = CastingNeedle();
        float angle = 0;
        m_MainGaugeBar->SetLocalEulerAngles(Vec3(0, 0, angle));
        // After each wait the needle is stepped and drawn before the state is tested again, so the
        // angle graded below is the one last put on the gauge.
        while (Input().DragState() != DragStates::Hook) {
            co_await NextFrame{};
            angle = m_needle.Step(angle, Time().Delta());
            m_MainGaugeBar->SetLocalEulerAngles(Vec3(0, 0, angle));
        }
        Panel().CallbackFishingStep(eFishingStep::CastingPoint);
        result = CastingNeedle::Grade(angle, accuracy);
        m_castResult.Show(result);
    }

    // Cleared before the request goes out. Doing it afterwards could wipe the answer, and not
    // doing it could let an earlier answer pass for this one.
    m_GameStartType = StartType::none;
    GameController& controller = GameController::Instance();
    controller.IngameStart = true;
    FishingRequests::Instance().SendStartGameReq(EGameMode::SINGLE, result, EquipManager::Instance().MyLureInfo()->ID);
    VibrationManager::Instance().VibrateSuccess();
    // The controls stay hidden until the waits below are over, so the player cannot pull for
    // another cast meanwhile.
    m_MainTouchGroup->SetActive(false);
    controller.OnLodAniStart(eLodState::Start);

    // The waits run in sequence: the gauge's display time, the rest of the cast animation, a
    // random time until the bite, and finally the loading of the fish. The answer to the start
    // request is expected to arrive during them.
    co_await Seconds{kGaugeSeconds};
    m_MainGaugeGroup->SetActive(false);
    while (GameController::Instance().IsLodAniPlay()) co_await NextFrame{};
    co_await Seconds{Service<Random>().Range(kBiteWaitMin, kBiteWaitMax)};
    while (GameController::Instance().IsLoadingFish) co_await NextFrame{};

    m_MainTouchGroup->SetActive(true);
    // Only a successful answer enters the fight. Error, and none when no answer has come by now,
    // both fall through to EndCastAtRest.
    if (m_GameStartType == StartType::Start) {
        PhaseManager::Instance().ChangePhase(CommonDefine::Phase::Single);
        co_return;
    }
    EndCastAtRest();
}

// Reports the cast as a failed hook and then undoes what GaugeRoutine set up: the animations, the
// result and the scroll lock. The controls were already shown again by the routine.
void UISingleMain::EndCastAtRest() {
    FishingRequests::Instance().SendEndGameReq(false, EFishingFailureReason::HOOK_FAILURE);
    GameController::Instance().OnFinghtCancle();
    // A preview that never came would otherwise keep the screen blocked.
    UIPopupPanelManager::Instance().CloseTouchDefence();
    PanelRegistry::Instance().Get<PanelPopupPreviewBooster>()->CancelPreview();
    UIUtility::InitAnimation(m_SingPlayUIAni, m_SingPlayUIAniClip, 0);
    Bars().PlayCastAnimation(false);
    m_IngameTouch->SetActive(false);
    m_castResult.Hide();
    Panel().SetScrollEnabled(true);
    m_GameStartType = StartType::none;
}

// Only records the outcome. The phase is changed by GaugeRoutine, which may still be playing the
// cast or waiting for the bite when the answer comes.
void UISingleMain::OnSingleGameStart(EErrorCode error) {
    if (error != EErrorCode::SUCCESS) {
        m_GameStartType = StartType::Error;
        return;
    }
    m_GameStartType = StartType::Start;
    GameController::Instance().IngameType = CommonDefine::GameTypes::Single;
}

void UISingleMain::OnApplicationPause(bool paused) {
    // Nothing is done on going to the background; the cast is put right on the way back.
    if (!paused) OnResume();
}

void UISingleMain::OnResume() {
    // Only a cast whose needle was still swinging is taken back. After Hook the request has been
    // sent, and the routine goes on to its own end.
    if (Input().DragState() != DragStates::Ready) return;
    Input().Reset();
    Input().SetDragState(DragStates::None);
    Bars().PlayCastAnimation(false);
    // Passing false also returns the handle to its rest height, in case the finger's release was
    // not seen while the game was away.
    OnMainInit(false);
}
