// The lobby's fishing page: the place and the lure in use, and the cast on the swinging needle that starts a single
// game.
#include "assets/ResourceManager.h"
#include "base/Random.h"
#include "core/PhaseManager.h"
#include "core/UIManager.h"
#include "core/audio/VibrationManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/UIUtility.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "fishing/GameController.h"
#include "fishing/controls/InputManager.h"
#include "lobby/PanelMain.h"
#include "lobby/PanelPopupPreviewBooster.h"
#include "lobby/PanelTop.h"
#include "protocol/AccountManager.h"
#include "protocol/requests/FishingRequests.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"
#include "shop/ShopManager.h"
#include "tackle/EquipManager.h"
#include "views/PlaceTint.h"
#include "views/lures/LureLook.h"

namespace {

using DragStates = CommonDefine::DragStates;
using eLodState = CommonDefine::eLodState;

// Sprite put in place of the grade's own gauge sprite once the lure has enough cards for its next
// level.
constexpr const char* kUpgradeGauge = "GaugeBar_Upgrade";
// Tutorial step in which a press or release on the start button moves `goHand1_1_BType` onto that
// button.
constexpr int kHandTutorialStep = 1;
// The lure collection is asked for by name, so the page needs none of its parts.
constexpr std::string_view kLurePopup = "PanelPopupLure";

InputManager& Input() { return InputManager::Instance(); }

}  // namespace

// Without place data the label keeps its text, while each tint call still gets the null place
// along with its own default colour. The battle page shares both colour columns with the fishing
// page, so a change to `PlayBackColor1` or `PlayBackColor2` shows on both.
void PanelMain::SetPlaceID() {
    const CRefPlace* place = GameController::Instance().PlaceInfo();
    if (place) m_PlaceID->SetText(Utility::SafeStringFormat("PlaceID:{0}", place->PlaceID));
    PlaceTint::FromPlace(*m_EventBack1, place, &CRefPlace::MainBackColor1, "#878787");
    PlaceTint::FromPlace(*m_EventBack2, place, &CRefPlace::MainBackColor2, "#191919");
    PlaceTint::FromPlace(*m_SingleBack1, place, &CRefPlace::PlayBackColor1, "#D4D4D4");
    PlaceTint::FromPlace(*m_SingleBack2, place, &CRefPlace::PlayBackColor2, "#191919");
    PlaceTint::FromPlace(*m_BattleBack1, place, &CRefPlace::PlayBackColor1, "#D4D4D4");
    PlaceTint::FromPlace(*m_BattleBack2, place, &CRefPlace::PlayBackColor2, "#191919");
}

void PanelMain::SetLureInfo() {
    const EquipManager::Lure& lure = EquipManager::Instance().MyLureInfo();
    const DataManager& data = DataManager::Instance();
    const CRefFish* fish = data.GetFishInfo(lure->ID);
    // Lure ID 0, or an ID without a fish row, leaves the whole page as it was.
    if (lure->ID == 0 || !fish) return;
    const CRefMap* map = data.GetMapInfo(fish->MapID);
    if (map) {
        // The key is kept besides the text, because `OnChangeLanguage` builds the text again from
        // it. Without a map row the former key and name stay.
        m_mapLocalKey = map->Name;
        m_MapName->SetText(Localize(m_mapLocalKey));
    }
    const bool isMapLure = LureLook::IsMapLure(*fish);
    // A map lure shows the picture of its map, any other lure the picture of its fish. The picture
    // arrives later through `OnLoadAssetBundle`, so the right widget is switched on below without
    // waiting for it.
    if (isMapLure) {
        if (map)
            ResourceManager::AssetBundleLoad(map->AssetID, AssetEnum::MapIcon, {this, &PanelMain::OnLoadAssetBundle});
    } else {
        ResourceManager::AssetBundleLoad(fish->AssetID, AssetEnum::FishIcon, {this, &PanelMain::OnLoadAssetBundle});
    }
    m_LureTexture->SetActive(!isMapLure);
    m_MapTexture->SetActive(isMapLure);
    m_fishLocalKey = fish->Name;
    m_FishName->SetText(Localize(m_fishLocalKey));
    m_FishLevel->SetText(LocalizeFormat("Profile_Level", static_cast<int>(lure->Level)));
    // Set afresh on each call, so the upgrade sprite of an earlier call does not outlast the cards
    // that earned it.
    m_FishGauge->SetSpriteName(UIUtility::GetGaugeBarGradeName(static_cast<EGrade>(fish->Grade)));
    UIUtility::SetFishGradeColor(fish->Grade, m_FishGrade);

    const auto* levels = data.GetLureLevelListInfo(fish->LevelUpGroupID);
    if (!levels || levels->empty()) return;
    // The number of rows serves as the highest level. With 10 rows a lure at level 9 looks for the
    // row of level 10, and a lure at level 10 takes the branch for the maximum.
    if (lure->Level < static_cast<int>(levels->size())) {
        m_FishGaugeGroup->SetActive(true);
        m_FishLevelMax->SetActive(false);
        const CRefLureLevel* next = nullptr;
        for (const CRefLureLevel* row : *levels) {
            if (row->Level == lure->Level + 1) {
                next = row;
                break;
            }
        }
        // When the table has no row for the next level, the bar, the card count and the arrow keep
        // their former values.
        if (!next) return;
        const int needed = next->UpgradeCardAmount;
        // 5 cards of 20 give 0.25. A requirement of 0 counts as a full bar, which also avoids the
        // division by zero. Surplus cards are not cut off here: 30 of 20 passes 1.5.
        m_FishGaugeBar->SetValue(needed > 0 ? static_cast<float>(lure->Count) / needed : 1.f);
        m_FishCardCount->SetText(Utility::SafeStringFormat("{0}/{1}", lure->Count, needed));
        const bool canUpgrade = lure->Count >= needed;
        // This has to come after the grade sprite set above, which would otherwise replace it.
        if (canUpgrade) m_FishGauge->SetSpriteName(kUpgradeGauge);
        m_UpgradeArrow->SetActive(canUpgrade);
    } else {
        m_FishGaugeGroup->SetActive(false);
        // A map lure at its highest level shows neither the gauge nor the maximum label.
        m_FishLevelMax->SetActive(!isMapLure);
        m_UpgradeArrow->SetActive(false);
    }
}

// The asset type tells which of the two widgets the picture belongs to. A load without a texture
// leaves the former picture in place.
void PanelMain::OnLoadAssetBundle(const LoadedAsset& loaded) {
    const std::shared_ptr<Texture> texture = loaded.AsTexture();
    if (!texture) return;
    if (loaded.type == AssetEnum::MapIcon) m_MapTexture->SetTexture(texture);
    if (loaded.type == AssetEnum::FishIcon) m_LureTexture->SetTexture(texture);
}

void PanelMain::OnChangeLanguage() {
    m_FishName->SetText(Localize(m_fishLocalKey));
    m_MapName->SetText(Localize(m_mapLocalKey));
}

// Takes back what a cast has put on the page and forgets the server's answer. The drag state is
// not touched, so a caller that abandons a swing sets it first, as `OnResume` does.
void PanelMain::OnMainInit(bool keepHandle) {
    // Until the handle is first pressed its rest position is the layout's, which it still has.
    if (!keepHandle && m_pull.IsMeasured()) SetHandleHeight(m_pull.RestY());
    m_TapObj->SetActive(true);
    m_ReelTr->SetLocalEulerAngles(Vec3(0));
    for (const Ref<SceneObject>& hidden :
         {m_HookAni, m_MainGaugeGroup, m_PerfectGroup, m_GreatGroup, m_NiceGroup, m_IngameTouch})
        hidden->SetActive(false);
    SetScrollEnabled(true);
    UIUtility::InitAnimation(m_SingPlayUIAni, m_SingPlayUIAniClip, 0);
    m_GameStartType = StartType::none;
}

void PanelMain::SetScrollEnabled(bool enabled) { m_MainScroll->SetEnabled(enabled); }

void PanelMain::SetHandleHeight(float y) {
    if (m_MainTouchBtn) PullHandle::PlaceAt(*m_MainTouchBtn, y);
}

// The start button only toggles its tap hint here, since its cast begins with the click in
// `OnClickFunction`. Whatever else is pressed counts as the pull handle.
void PanelMain::OnPressFunction(SceneObject& pressed, bool down) {
    if (&pressed == &*m_MainStartBtnTypeB) {
        m_TapObj->SetActive(!down);
        if (TutorialManager::CurTutorialStep() == kHandTutorialStep)
            goHand1_1_BType->SetPosition(m_MainStartBtnTypeB->Position());
        return;
    }
    OnPullPress(down);
}

void PanelMain::OnPullPress(bool down) {
    if (!down) return OnPullRelease();
    // The first press has no measurement to work with yet. The routine delivers it at least a
    // frame later, and until then `UpdateArrow` returns early and the handle stays where it is.
    if (!m_pull.IsMeasured()) StartRoutine(MeasurePull());
    // The handle is pulled down across the page, which must not turn under the finger.
    SetScrollEnabled(false);
    m_ArrowObj->SetActive(false);
    Input().SetCatch();
    if (m_UICamera) m_pull.Press(PullHandle::FingerY());
}

// The handle is tested after the wait, because it is used only then.
Routine PanelMain::MeasurePull() {
    co_await NextFrame{};
    if (m_MainTouchBtn) m_pull.Measure(*m_MainTouchBtn, m_MainTouchBack);
}

// Letting go brings the handle back to rest and moves the drag state on by one step. From `Ready`
// that step is `Hook`, the state `GaugeRoutine` waits for, so the release is what stops the
// needle.
void PanelMain::OnPullRelease() {
    m_ReelTr->SetLocalEulerAngles(Vec3(0));
    m_ArrowObj->SetActive(true);
    // Before the first measurement the rest position is not known yet, and the handle has not moved.
    if (m_pull.IsMeasured()) SetHandleHeight(m_pull.RestY());
    // The switch below reads the drag state after this reset, so the order of the two matters.
    Input().Reset();
    switch (Input().DragState()) {
        case DragStates::Ready: Input().SetDragState(DragStates::Hook); break;
        case DragStates::Fight:
        case DragStates::FightReady: Input().SetDragState(DragStates::FightStop); break;
        // Of the states handled here only `None` lets the pages turn again. A cast under way keeps
        // them held until `EndCastAtRest` or `OnMainInit` frees them.
        case DragStates::None: SetScrollEnabled(true); break;
        default: break;
    }
}

// Moves the handle with the finger until `IsPulled` reports a full pull, then holds it at the end
// position. A full pull starts the cast from `Catch` and turns `FightReady` into `Fight`.
void PanelMain::UpdateArrow() {
    const DragStates state = Input().DragState();
    if (!ActiveInHierarchy() || !m_UICamera || !m_pull.IsMeasured()) return;
    if (state != DragStates::Catch && state != DragStates::FightReady && state != DragStates::Fight) return;
    const float fingerY = PullHandle::FingerY();
    if (m_pull.IsPulled(fingerY)) {
        if (state == DragStates::FightReady) Input().SetDragState(DragStates::Fight);
        SetHandleHeight(m_pull.EndY());
        // `StartCast` leaves the `Catch` state at once, so a finger that stays down does not start
        // a second cast on the next call.
        if (state == DragStates::Catch) StartCast();
        return;
    }
    SetHandleHeight(m_pull.Follow(fingerY));
}

// The state must be `Ready` before the needle starts: a `Hook` left from an earlier cast would end
// the swing at its first check.
void PanelMain::StartCast() {
    Input().SetDragState(DragStates::Ready);
    GameController::Instance().OnLodAniStart(eLodState::Ready);
    OnGaugeStart();
}

// Clicks are told apart by the object's identity. On the start button the first click casts and
// the next one, in `Ready`, stops the needle; in other states the click does nothing.
void PanelMain::OnClickFunction(SceneObject& clicked) {
    if (&clicked == &*m_MainStartBtnTypeB) {
        const DragStates state = Input().DragState();
        if (state == DragStates::None || state == DragStates::Catch) {
            StartCast();
        } else if (state == DragStates::Ready) {
            Input().SetDragState(DragStates::Hook);
        }
    } else if (&clicked == &*m_BaitBtn) {
        // Until the tutorial is complete, the quest lure selection is set back to 0 before the
        // lure popup opens.
        if (!TutorialManager::IsCompleteTutorial()) TutorialManager::Instance().SelectQuestLure = 0;
        UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(kLurePopup));
    } else if (&clicked == m_BannerGroup.Get()) {
        ShopManager::Instance().OnShopOpen(ESectionType::DAILY_OFFER, 0);
    }
}

// The former routine is stopped first, so that two of them never swing the same needle and each
// send a start request.
void PanelMain::OnGaugeStart() {
    m_gaugeRoutine.Stop();
    m_gaugeRoutine = StartRoutine(GaugeRoutine());
}

void PanelMain::ShowCastResult(EResultCasting result) {
    // Sounds are counted from `NICE`, which takes index 0. A result below `NICE` wraps round to a
    // huge unsigned number, fails the bounds check and plays nothing.
    const size_t cue = static_cast<size_t>(result) - static_cast<size_t>(EResultCasting::NICE);
    if (cue < m_CastingSounds.size()) AudioManager::Instance().PlayAudioClip(m_CastingSounds[cue]);
    // The points are shown in either case, but the coin line is hidden once the account has
    // reached its coin reward limit.
    const bool coinsLeft = !AccountManager::Instance().IsCoinRewardMax();
    const CommonDefine::ConfigValues& values = CommonDefine::Values();
    if (result == EResultCasting::PERFECT) {
        m_PerfectGroup->SetActive(true);
        m_PerfectPoint->SetText(LocalizeFormat("Ingame_Casting_Bigfish_Perfect", values.CastingPerfectPoint));
        m_PerfectCoin->SetText(LocalizeFormat("Ingame_Casting_Coin_Perfect", values.CastingPerfectCoin));
        m_PerfectCoin->SetActive(coinsLeft);
    } else if (result == EResultCasting::GREAT) {
        m_GreatGroup->SetActive(true);
        m_GreatPoint->SetText(LocalizeFormat("Ingame_Casting_Bigfish_Great", values.CastingGreatPoint));
        m_GreatCoin->SetText(LocalizeFormat("Ingame_Casting_Coin_Great", values.CastingGreatCoin));
        m_GreatCoin->SetActive(coinsLeft);
    } else {
        // Any result other than `PERFECT` and `GREAT` ends up here.
        m_NiceGroup->SetActive(true);
    }
}

// Runs one cast from the swing to its outcome: the needle swings until the drag state becomes
// `Hook`, its angle is graded, the start request goes out, and the start animation and the wait
// for a bite cover the time until the answer is used. The routine then either changes to the
// single game or ends the cast at rest.
Routine PanelMain::GaugeRoutine() {
    // Read once for the whole cast, so the target shown and the grading agree even if the booster
    // changes during the swing.
    const bool accuracy = EquipManager::Instance().IsUsingBooster(static_cast<int>(EBoosterID::ACCURACY));
    goAccuracyBooster->SetActive(accuracy);
    goTarget->SetActive(!accuracy);
    CallbackFishingStep(eFishingStep::Casting);
    m_MainGaugeGroup->SetActive(true);
    if (!m_SingPlayUIAniClip.empty()) m_SingPlayUIAni->Play(m_SingPlayUIAniClip);
    UIManager::Instance().BottomMenuStartAni(true);
    PanelRegistry::Instance().Get<PanelTop>()->OnStartAni(true);
    SetScrollEnabled(false);

    // Without a gauge bar there is no swing to wait for, and the request goes out with `NONE`.
    EResultCasting result = EResultCasting::NONE;
    if (m_MainGaugeBar) {
        m_needle = CastingNeedle();
        float angle = 0;
        m_MainGaugeBar->SetLocalEulerAngles(Vec3(0, 0, angle));
        // The state is checked before each frame's wait, so a stop that arrives during the wait
        // still gets one last step. The angle graded below is therefore the one last drawn.
        while (Input().DragState() != DragStates::Hook) {
            co_await NextFrame{};
            angle = m_needle.Step(angle, Time().Delta());
            m_MainGaugeBar->SetLocalEulerAngles(Vec3(0, 0, angle));
        }
        CallbackFishingStep(eFishingStep::CastingPoint);
        result = CastingNeedle::Grade(angle, accuracy);
        ShowCastResult(result);
    }

    // Cleared before the request is sent, so that the answer to an earlier cast cannot pass for
    // this one. `OnSingleGameStart` fills it in while the waits below run.
    m_GameStartType = StartType::none;
    GameController& controller = GameController::Instance();
    controller.IngameStart = true;
    FishingRequests::Instance().SendStartGameReq(EGameMode::SINGLE, result, EquipManager::Instance().MyLureInfo()->ID);
    VibrationManager::Instance().VibrateSuccess();
    // The touch controls stay hidden until the waits are over, which keeps the player from pulling
    // again in between.
    m_MainTouchGroup->SetActive(false);
    controller.OnLodAniStart(eLodState::Start);

    co_await Seconds{kGaugeSeconds};
    m_MainGaugeGroup->SetActive(false);
    while (GameController::Instance().IsLodAniPlay()) co_await NextFrame{};
    // The length of this wait is drawn anew for each cast.
    co_await Seconds{Service<Random>().Range(kBiteWaitMin, kBiteWaitMax)};
    while (GameController::Instance().IsLoadingFish) co_await NextFrame{};

    m_MainTouchGroup->SetActive(true);
    // Only `Start` leads into the game; `Error` and an untouched `none` both end the cast.
    if (m_GameStartType == StartType::Start) {
        PhaseManager::Instance().ChangePhase(CommonDefine::Phase::Single);
        co_return;
    }
    EndCastAtRest();
}

// Reports the failed cast to the server and brings the lobby back: the preview is dropped, the
// bars return, the result groups are hidden and the pages can turn again.
void PanelMain::EndCastAtRest() {
    FishingRequests::Instance().SendEndGameReq(false, EFishingFailureReason::HOOK_FAILURE);
    GameController::Instance().OnFinghtCancle();
    // A preview that never came would otherwise keep the screen blocked.
    UIPopupPanelManager::Instance().CloseTouchDefence();
    PanelRegistry::Instance().Get<PanelPopupPreviewBooster>()->CancelPreview();
    UIUtility::InitAnimation(m_SingPlayUIAni, m_SingPlayUIAniClip, 0);
    UIManager::Instance().BottomMenuStartAni(false);
    PanelRegistry::Instance().Get<PanelTop>()->OnStartAni(false);
    for (const Ref<SceneObject>& hidden : {m_PerfectGroup, m_GreatGroup, m_NiceGroup, m_IngameTouch})
        hidden->SetActive(false);
    SetScrollEnabled(true);
    m_GameStartType = StartType::none;
}

// Only records the answer. `GaugeRoutine` acts on it after its waits, so a quick answer does not
// cut the animation short.
void PanelMain::OnSingleGameStart(EErrorCode error) {
    if (error != EErrorCode::SUCCESS) {
        m_GameStartType = StartType::Error;
        return;
    }
    m_GameStartType = StartType::Start;
    GameController::Instance().IngameType = CommonDefine::GameTypes::Single;
}

void PanelMain::OnApplicationPause(bool paused) {
    if (!paused) OnResume();
}

// Only a swing still in `Ready` is abandoned. Once the needle has been stopped the state has moved
// on, and the cast runs to its end.
void PanelMain::OnResume() {
    if (Input().DragState() != DragStates::Ready) return;
    Input().Reset();
    Input().SetDragState(DragStates::None);
    UIManager::Instance().BottomMenuStartAni(false);
    PanelRegistry::Instance().Get<PanelTop>()->OnStartAni(false);
    OnMainInit(false);
}
