/*
 * Keeps the fishing scene in line with the chosen map and the current cast: it loads places, rods
 * and fish, plays the rod's cues and returns everything to rest. Loads are only requested here;
 * the answers come back to OnLoadAssetBundle, which sorts them by type and swaps the old object
 * for the new. A cast goes through OnLodAniStart, whose Start cue hands over to CastRoutine for
 * the frames that follow. SetResultInfo stores the fish record before asking for its model,
 * because PlaceFish drops a model that arrives with no record. OnFinghtCancle clears that record,
 * which is how a late load is discarded.
 */
#include "fishing/GameController.h"

#include <fmt/format.h>

#include "assets/ResourceManager.h"
#include "core/audio/AudioManager.h"
#include "core/util/Utility.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "fishing/controls/InputManager.h"
#include "fishing/scene/CameraView.h"
#include "fishing/scene/FishBase.h"
#include "fishing/scene/LodLine.h"
#include "fishing/scene/MapBase.h"
#include "messages/FishingMessages.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "refdata/tables/RowList.h"
#include "tackle/EquipManager.h"

namespace {

/// The rig of the fishing scene: camera, rod root, lure carrier, fish anchor, effects and cue sounds.
constexpr std::string_view kRigLayout = "Scene/FishingRig";
constexpr float kWakeCameraYaw = -5;
constexpr float kPullSoundVolume = 0.5f;
constexpr float kAfterCastWait = 0.5f;
/// The camera rolls by this share of its yaw.
constexpr float kCameraRollShare = 0.125f;
constexpr float kFullTurn = 360;

// The slot belongs to the current World, so each World has its own controller. OnWake and Instance
// both fill it.
struct Kept {
    Ref<GameController> controller;
};

/// A cue sound that the layout did not give is taken from the built-in sounds, where there is one of that name.
void TakeSound(std::shared_ptr<AudioClip>& clip, std::string_view name) {
    // The cast gives null for an asset that is not an audio clip, so the slot then simply stays
    // empty.
    if (!clip) clip = std::dynamic_pointer_cast<AudioClip>(ResourceManager::Load(fmt::format("Sounds/{}", name)));
}

/// The place that a map's ordered places give first, or null.
const CRefMapPlaceGroup* FirstPlaceRow(int mapID) {
    auto* places = CReferenceManager::Instance().FindRefMapPlaceGroup(static_cast<uint8_t>(mapID));
    if (!places || places->empty()) return nullptr;
    // The list is sorted in place, which is what makes front() the first place by OrderID.
    SortRows(*places, &CRefMapPlaceGroup::OrderID);
    return places->front();
}

// Passes a null row on as a null place, so that callers can chain the lookups and test once at the
// end.
const CRefPlace* PlaceOf(const CRefMapPlaceGroup* row) {
    return row ? CReferenceManager::Instance().FindRefPlace(row->PlaceID) : nullptr;
}

/// A fish row that can be shown: one with a model to load.
const CRefFish* ShowableFish(int fishID) {
    const CRefFish* row = DataManager::Instance().GetFishInfo(fishID);
    return row && !row->AssetID.empty() ? row : nullptr;
}

}  // namespace

// The position in this list is the index that OnMapLoad(int) takes, so the order matters: index 4
// loads River_Riano. A new entry needs kMapCount raised with it.
const std::array<std::string_view, GameController::kMapCount> GameController::MAPPATH = {
    "Lake_Federa_Autumn", "Lake_ScandinavianMountain", "Lake_Trillium", "River_Amazon",
    "River_Riano",        "River_SchonbuhelCastle",    "Sea_Boston",    "Sea_HalongBay",
    "Sea_Majorca",        "Sea_StStephenIsland",       "River_Nile",    "River_Mississippi"};

GameController& GameController::Instance() {
    // A reference into the World's slot, so whatever the steps below find or make is remembered
    // for the next call. They go from cheap to costly: the slot, a search of the scene, the rig's
    // layout, and last a bare object.
    Ref<GameController>& kept = World::Current().Get<Kept>().controller;
    if (!kept) kept = Scene::Instance().FindComponent<GameController>();
    if (!kept) {
        const Ref<SceneObject> rig = Utility::InstantiatePanel(kRigLayout, Scene::Instance().Root());
        rig->SetActive(true);
        kept = rig->GetComponent<GameController>();
    }
    if (!kept) kept = Scene::Instance().CreateObject("_GameController").AddComponent<GameController>();
    return *kept;
}

void GameController::Bind(Binder& bind) {
    bind(FIELD(m_LodRoot), FIELD(m_PullTarget), FIELD(m_ResultTarget), FIELD(m_StartEffect), FIELD(m_LodEffect),
         FIELD(m_MainCamera), FIELD(m_Fishrigidbody), FIELD(m_PullAni), FIELD(m_LodStartRotateAni));
    bind(FIELD(m_CastStartSound), FIELD(m_ThrowSound), FIELD(m_PullSound), FIELD(m_PullStopSound),
         FIELD(m_PullReelInSound), FIELD(m_ResultSounds), FIELD(m_ResultEffect), FIELD(m_ResultBack));
    bind.Field("m_LodIdleAniClip", m_LodIdleAniClip);
    bind.Field("m_LodStartAniClip", m_LodStartAniClip);
    bind.Field("m_LodPullAniClip", m_LodPullAniClip);
    bind.Field("m_LodFightingAniClip", m_LodFightingAniClip);
    bind.Field("m_LodUntieAniClip", m_LodUntieAniClip);
    bind.Field("m_LodFinishAniClip", m_LodFinishAniClip);
    bind.Field("m_ThrowAniClip", m_ThrowAniClip);
    bind.Field("m_LodStartRotateAniClip", m_LodStartRotateAniClip);
    bind.Field("m_LodStartRotateOutClip", m_LodStartRotateOutClip);
}

void GameController::OnWake() {
    World::Current().Get<Kept>().controller = this;
    TakeSound(m_CastStartSound, "CastStart");
    TakeSound(m_ThrowSound, "Throw");
    TakeSound(m_PullSound, "Pull");
    TakeSound(m_PullStopSound, "PullStop");
    TakeSound(m_PullReelInSound, "ReelIn");
    // Filled only when the layout gave no result sounds at all. A sound that cannot be loaded
    // still keeps its null slot, so that the later ones stay at the index of their fish size.
    if (m_ResultSounds.empty()) {
        for (const std::string_view name : {"Result0", "Result1", "Result2"}) {
            TakeSound(m_ResultSounds.emplace_back(), name);
        }
    }
    // Taken before any cast moves the anchor; OnFinghtCancle puts it back here.
    m_StartPos = m_Fishrigidbody->Position();
    OnMainCameraRotate(kWakeCameraYaw);
    m_ResultEffect->SetActive(false);
    // The lambda picks the overload of OnMapLoad without arguments, which reads the saved place
    // afresh at each change.
    EquipManager::Instance().PlaceChanged.Add(this, [this] { OnMapLoad(); });
}

// Places, rods and the fish

void GameController::ChoosePlace(const CRefPlace* place, int mapID, bool parseScript) {
    // A place already chosen is left alone together with its rod. Since m_PlaceInfo is set before
    // the load is asked for, a second request for the same place while it loads does nothing
    // either.
    if (!place || (m_PlaceInfo && m_PlaceInfo->PlaceID == place->PlaceID)) return;
    m_PlaceInfo = place;
    ResourceManager::PlaceAssetBudnleLoad(place->PlaceAssetID, {this, &GameController::OnLoadAssetBundle},
                                          {.parse_attached_script = parseScript});
    // Raised with m_PlaceInfo already changed, so listeners read the new place, though its model
    // may not have arrived yet.
    SetPlaceEvent();
    LoadRod(mapID);
}

void GameController::LoadMapByID(int MapID) { ChoosePlace(PlaceOf(FirstPlaceRow(MapID)), MapID, true); }

void GameController::OnMapLoad() {
    // This map decides the rod, and it decides the place only when the saved entry leads to none.
    // The saved entry's place is looked up under that entry's own map.
    const int mapID = EquipManager::Instance().GetMySelectMap();
    const CRefPlace* chosen = nullptr;
    if (const auto saved = EquipManager::Instance().GetPlaceInfo()) {
        auto* places = CReferenceManager::Instance().FindRefMapPlaceGroup(static_cast<uint8_t>(saved->mapID));
        if (places && !places->empty()) {
            SortRows(*places, &CRefMapPlaceGroup::OrderID);
            // The saved order is matched against OrderID and is not a position in the list: with
            // rows 10, 20 and 30, a saved 20 finds the second.
            chosen = PlaceOf(FindRow(places, &CRefMapPlaceGroup::OrderID, saved->order));
        }
    }
    if (!chosen) chosen = PlaceOf(FirstPlaceRow(mapID));
    ChoosePlace(chosen, mapID, false);
}

bool GameController::OnMapLoad(int mapIndex) {
    if (mapIndex == m_MapIndex || mapIndex < 0 || mapIndex >= kMapCount) return false;
    // Remembered when the load is requested, not when it completes. This route leaves m_PlaceInfo
    // and the rod as they are and raises no SetPlaceEvent.
    m_MapIndex = mapIndex;
    ResourceManager::PlaceAssetBudnleLoad(std::string(MAPPATH[mapIndex]), {this, &GameController::OnLoadAssetBundle},
                                          {.parse_attached_script = true});
    return true;
}

void GameController::LoadRod(int MapID) {
    const CRefEquip* rod = DataManager::Instance().GetEquipByMapID(MapID);
    ResourceManager::AssetBundleLoad(rod ? std::string(rod->AssetID) : std::string(), AssetEnum::Rod,
                                     {this, &GameController::OnLoadAssetBundle}, {.parse_attached_script = true});
}

void GameController::OnLoadAssetBundle(const LoadedAsset& loaded) {
    switch (loaded.type) {
        case AssetEnum::Fish: PlaceFish(loaded); break;
        case AssetEnum::Rod: PlaceRod(loaded); break;
        case AssetEnum::Place: PlacePlace(loaded); break;
        default: break;
    }
}

void GameController::PlaceFish(const LoadedAsset& loaded) {
    // Cleared before the checks, so that a failed or unwanted load also ends the wait for the
    // fish.
    IsLoadingFish = false;
    const auto prefab = loaded.AsPrefab();
    // A cast cancelled while its fish loaded has no fish left to show.
    if (!prefab || !m_PullAni || !m_ResultInfo) return;
    // The old fish goes only once the new prefab is known to be there; a failed load leaves it in
    // place.
    DestroyFish();
    const Ref<SceneObject> copy = prefab->Instantiate(m_PullAni->Object());
    copy->SetActive(true);
    m_FishBaseInfo = copy->GetComponent<FishBase>();
    if (!m_FishBaseInfo) return;
    m_FishBaseInfo->SetRefFish(DataManager::Instance().GetFishInfo(m_ResultInfo->FishID));
    // Hidden until the landing.
    copy->SetActive(false);
}

void GameController::PlaceRod(const LoadedAsset& loaded) {
    const auto prefab = loaded.AsPrefab();
    // A failed load keeps the present rod, with its line and animations.
    if (!prefab) return;
    m_goLod->Destroy();
    m_goLod = prefab->Instantiate(*m_LodRoot);
    m_goLod->SetActive(true);
    // Position zero and the identity rotation make the rod sit exactly on m_LodRoot, whatever
    // offset its prefab carries.
    m_goLod->SetLocalPosition(Vec3(0));
    m_goLod->SetLocalRotation(Quat(1, 0, 0, 0));
    m_LodLine = m_goLod->GetComponentInChildren<LodLine>();
    m_LodAni = m_goLod->GetComponentInChildren<AnimationPlayer>();
    if (m_LodAni) HoldIdleUnderCover();
    if (!m_LodLine) return;
    // Each rod brings its own LodLine, so the rig's targets and effects have to be handed over
    // again after every change of rod.
    m_LodLine->m_PullTarget = m_PullTarget;
    m_LodLine->m_ResultTarget = m_ResultTarget;
    m_LodLine->m_StartEffect = m_StartEffect;
    m_LodLine->m_LodEffect = m_LodEffect;
    m_LodEffect->SetActive(false);
}

void GameController::PlacePlace(const LoadedAsset& loaded) {
    const auto prefab = loaded.AsPrefab();
    if (!prefab) return;
    // The old place's sounds stop before the new place's start.
    m_MapAsset->Destroy();
    m_MapAsset = prefab->Instantiate(Scene::Instance().Root());
    m_MapAsset->SetActive(true);
    m_MapBase = m_MapAsset->GetComponent<MapBase>();
}

void GameController::SetResultInfo(std::shared_ptr<CHookFishInfo> info) {
    // The record may be absent on the wire.
    if (!info) return;
    // The preview function may be unset, and calling an empty std::function throws. The answer is
    // kept so that both uses below agree.
    const bool preview = IsPreviewBooster && IsPreviewBooster();
    if (preview) DestroyFish();
    m_ResultInfo = info;
    const auto record = EquipManager::Instance().GetFishDataInfo(info->FishID);
    IsNewFish = !record;
    // A first catch counts as a record too. Otherwise the points must beat the old best: against
    // 120, a catch of 121 is a record and one of 120 is not.
    IsNewRecordFish = !record || record->BestPoint < info->SizePoint;
    // Set before the request because PlaceFish clears it; set afterwards, it could stay true if
    // the load answered at once.
    IsLoadingFish = true;
    if (const CRefFish* row = ShowableFish(info->FishID)) {
        ResourceManager::FishAssetBudnleLoad(row->AssetID, {this, &GameController::OnLoadAssetBundle},
                                             {.is_first = true, .parse_attached_script = true});
    } else {
        // With no model to load, PlaceFish will not be called to clear the flag, so it is cleared
        // here.
        IsLoadingFish = false;
    }
    // Raised last, when the record and the flags for this fish are in place.
    if (preview) PreviewResultInfo(info);
}

void GameController::DestroyFish() {
    m_FishBaseInfo->Object().Destroy();
    m_FishBaseInfo = nullptr;
}

// Cues

bool GameController::IsLodAniPlay() const { return m_LodAni && m_LodAni->IsPlaying(); }

void GameController::PlayLodClip(const std::string& name) {
    // An unknown clip name changes nothing: the present clip goes on and keeps its setting for
    // covered screens.
    if (!m_LodAni->FindClip(name)) return;
    m_LodAni->Play(name);
    HoldIdleUnderCover();
}

// The rod's idle sway would draw the lobby beneath a popup again and again; under the dim it may as well wait.
void GameController::HoldIdleUnderCover() { m_LodAni->HoldsUnderCover = m_LodAni->IsPlaying(m_LodIdleAniClip); }

void GameController::StopPullSound() { AudioManager::Instance().StopAudioClip(m_PullSound, AudioType::Effect); }

int GameController::SizeIndexOfFish() const {
    return m_FishBaseInfo ? CommonDefine::FishSizeToIndex(m_FishBaseInfo->RefFish()) : -1;
}

void GameController::OnLodAniStart(eLodState state) {
    // Without a rod animation player the whole cue is dropped, sounds and camera included.
    if (!m_LodAni) return;
    AudioManager& audio = AudioManager::Instance();
    switch (state) {
        case eLodState::Idle: PlayLodClip(m_LodIdleAniClip); break;
        case eLodState::Ready: audio.PlayAudioClip(m_CastStartSound); break;
        case eLodState::Start:
            PlayLodClip(m_LodStartAniClip);
            m_MainCamera->OnLodStartAni();
            audio.PlayAudioClip(m_ThrowSound);
            // Started after the Start clip, because the routine waits for as long as the rod
            // animates; with nothing playing yet, that wait would end at once.
            StartRoutine(CastRoutine());
            break;
        case eLodState::Pull:
            PlayLodClip(m_LodPullAniClip);
            // Stops the former pull sound first, so that a repeated Pull cue does not lay one over
            // another.
            StopPullSound();
            if (!m_isOutnow)
                m_PullAudioSource = audio.PlayAudioClip(m_PullSound, true, AudioType::Effect, kPullSoundVolume);
            break;
        case eLodState::Fighting: PlayLodClip(m_LodFightingAniClip); break;
        case eLodState::Untie:
            // The fever's share of the pitch ends with the pull: the value is zeroed and its
            // routine stopped, so neither carries over into the next one.
            m_FeverSoundPitchValue = 0;
            m_IsFeverActive = false;
            m_FeverSoundPitchControl.Stop();
            StopPullSound();
            audio.PlayAudioClip(m_PullStopSound);
            PlayLodClip(m_LodUntieAniClip);
            break;
        case eLodState::Finish: {
            StopPullSound();
            PlayLodClip(m_LodFinishAniClip);
            const int index = SizeIndexOfFish();
            // The index is -1 when no fish is loaded, and the layout may give fewer sounds than
            // there are sizes. With three sounds, only 0 to 2 play.
            if (index >= 0 && index < static_cast<int>(m_ResultSounds.size()))
                audio.PlayAudioClip(m_ResultSounds[index]);
            break;
        }
        default: break;
    }
}

Routine GameController::CastRoutine() {
    if (!m_Fishrigidbody) co_return;
    if (m_PullAni && m_PullAni->FindClip(m_ThrowAniClip)) {
        // Rewinds the throw to its first frame, so that a second cast starts from there and not
        // from where the last one ended.
        m_PullAni->Pose(m_ThrowAniClip, 0);
        m_PullAni->Play(m_ThrowAniClip);
    }
    m_LodLine->OnLodStart();
    while (IsLodAniPlay()) co_await NextFrame{};
    // The line keeps its casting state for this half second after the rod has come to rest; only
    // then do the line stop and the camera turn.
    co_await Seconds{kAfterCastWait};
    m_LodLine->OnLodStop();
    m_MainCamera->OnLodRotateAni();
}

void GameController::OnFinghtCancle() {
    m_ResultEffect->SetActive(false);
    IngameStart = false;
    IngameType = GameTypes::None;
    if (m_LodStartRotateAni->FindClip(m_LodStartRotateAniClip)) m_LodStartRotateAni->Pose(m_LodStartRotateAniClip, 0);
    m_MainCamera->OnInitCameraAni();
    DestroyFish();
    m_LodLine->OnLodCancle();
    OnLodAniStart(eLodState::Idle);
    InputManager::Instance().Reset();
    // Fight::StepTension turns the None state into BrokenOff while the outcome is still Running,
    // which is how a cancel reaches a fight under way.
    InputManager::Instance().SetDragState(CommonDefine::DragStates::None);
    m_Fishrigidbody->SetPosition(m_StartPos);
    AudioManager::Instance().StopAudioClip(AudioType::Effect);
    m_PullAni->Object().SetLocalPosition(Vec3(0));
    m_IsFeverActive = false;
    // PlaceFish checks this record, so a model that arrives after the cancel is dropped.
    m_ResultInfo = nullptr;
    // A fish still loading for this cast is not shown.
    IsLoadingFish = false;
    m_PullAudioSource = nullptr;
    m_FeverSoundPitchValue = 0;
    m_FeverSoundPitchControl = {};
    // Called last, so the listener finds the scene at rest, and nothing it starts is undone by the
    // steps above.
    if (m_CallbackFinghtCancel) m_CallbackFinghtCancel();
}

void GameController::OnMainCameraRotate(float rotateY) {
    // A new turn replaces the one still running, so that two never set the camera against each
    // other.
    m_cameraTurn.Stop();
    m_cameraTurn = StartRoutine(CameraTurn(rotateY));
}

Routine GameController::CameraTurn(float rotateY) {
    if (m_MainCamera) {
        SceneObject& camera = m_MainCamera->Object();
        // Pitch is kept, and the full turns do not change the direction. For a yaw of -5 this sets
        // y to 355 and z to -359.375, a roll of 0.625 degrees.
        camera.SetEulerAngles(
            Vec3(camera.EulerAngles().x, rotateY + kFullTurn, -(kFullTurn + rotateY * kCameraRollShare)));
    }
    // This wait also makes the function a coroutine, which its Routine return type relies on, as
    // there is no return statement.
    co_await NextFrame{};
}

void GameController::OnCameraReset() { m_MainCamera->OnInitCameraAni(); }

void GameController::ShowScene(bool isShown) {
    // Only the camera is switched, so the place stays loaded and shows again as soon as the camera
    // is enabled.
    if (m_MainCamera && m_MainCamera->m_MainCamera) m_MainCamera->m_MainCamera->SetEnabled(isShown);
}

void GameController::OnShakeAni() { m_MainCamera->OnShakeAni(); }

void GameController::OnMainCameraResultEffect(const CRefFish* refFish) {
    // The effect is chosen by the size index of the given row, not of the loaded fish, so it needs
    // no model; a null row is ignored.
    if (refFish) m_MainCamera->OnResultEffect(CommonDefine::FishSizeToIndex(refFish));
}

void GameController::OnMainCameraResultSound(const CRefFish* refFish) {
    if (refFish) m_MainCamera->OnResultSound(CommonDefine::FishSizeToIndex(refFish));
}

void GameController::OnMainCameraFreshSound(const CRefFish* refFish) {
    if (refFish) m_MainCamera->OnFreshtSound(CommonDefine::FishSizeToIndex(refFish));
}

void GameController::OnFishTouch() { m_FishBaseInfo->OnPlayFishAni(CommonDefine::eFishAniType::React, false); }

void GameController::ActiveResutBack(bool isActive) { m_ResultBack->SetActive(isActive); }
