#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/CommonDefine.h"
#include "core/SceneComponent.h"
#include "fishing/Fight.h"
#include "messages/Enums.h"

class AudioClip;
class AudioSource;
class CameraView;
class FishBase;
class LodLine;
class MapBase;
struct CHookFishInfo;
struct CRefFish;
struct CRefPlace;
struct LoadedAsset;

/// The one controller of the fishing scene: the place, the rod and the hooked fish, the rod's cues, the fight, which it
/// steps and animates, and the way back to rest when a cast ends.
///
/// It knows no screen: what a screen must do is raised as an event, which the screens or the application bind.
class GameController final : public SceneComponent {
public:
    using eLodState = CommonDefine::eLodState;
    using eFishingStep = CommonDefine::eFishingStep;
    using GameTypes = CommonDefine::GameTypes;

    static constexpr int kMapCount = 12;
    static const std::array<std::string_view, kMapCount> MAPPATH;

    /// The scene's controller; made from the fishing rig's layout when the scene has none.
    static GameController& Instance();

    void Bind(Binder& bind) override;

    // Places, rods and the fish
    /// Stores the cast's fish and loads its model. A null record is ignored.
    void SetResultInfo(std::shared_ptr<CHookFishInfo> info);
    /// Shows the first place of a map and loads its rod, unless that place is shown already.
    void LoadMapByID(int MapID);
    /// Shows the place that the player's saved rotation names.
    void OnMapLoad();
    /// Loads a place by its index in `MAPPATH`; false when that index is loaded already or out of range.
    bool OnMapLoad(int mapIndex);
    void LoadRod(int MapID);
    void OnLoadAssetBundle(const LoadedAsset& loaded);

    // Cues and the cast
    void OnLodAniStart(eLodState state);
    /// Puts the whole scene back to rest; a running fight ends at its next step.
    void OnFinghtCancle();
    void DestroyFish();
    void OnMainCameraRotate(float rotateY);
    void OnCameraReset();
    /// Stops drawing the place while a screen covers it whole, which spares the frame the place's cost.
    void ShowScene(bool isShown);
    void OnShakeAni();
    void OnMainCameraResultEffect(const CRefFish* refFish);
    void OnMainCameraResultSound(const CRefFish* refFish);
    void OnMainCameraFreshSound(const CRefFish* refFish);
    /// The landed fish reacts to a tap.
    void OnFishTouch();
    void ActiveResutBack(bool isActive);

    // The fight
    /// Places the fever zone, takes the fish's stamina and the gear's damage, and starts the fight's steps.
    void OnFightStart();
    void SetGameData();
    /// Follows the tension gauge's fill, plus the fever's share.
    void SetPullSoundPitch(float value);
    void OnFeverSound(bool isActive);
    /// After a lost fight for which no retry was bought: puts the scene to rest and reports the failure.
    void EndLostFight();
    /// The fight under way or the last one; the screens draw it and pass the player's touches to it.
    Fight& CurrentFight() { return m_fight; }
    const Fight& CurrentFight() const { return m_fight; }

    bool IsLodAniPlay() const;
    float FishHpPecent() const { return m_fight.FishHpPecent(); }
    const std::shared_ptr<CHookFishInfo>& ResultInfo() const { return m_ResultInfo; }
    const CRefPlace* PlaceInfo() const { return m_PlaceInfo; }
    Ref<MapBase> GetMapBase() const { return m_MapBase; }
    Ref<FishBase> FishBaseInfo() const { return m_FishBaseInfo; }
    Ref<CameraView> MainCamera() const { return m_MainCamera; }
    Ref<LodLine> GetLodLine() const { return m_LodLine; }
    bool IsOutNow() const { return m_isOutnow; }

    // Who listens: the tutorial and the screens.
    Event<eFishingStep> CallbackFishingStep;
    /// Raised when another place starts loading.
    Event<> SetPlaceEvent;
    /// Raised at the end of every cancel; the battle screen binds it while open.
    Callback<> m_CallbackFinghtCancel;
    /// Each hit's damage, for the single screen or, in a battle, the battle screen.
    Event<int> FishDamaged;
    /// The player's side of the fight took a step, with whether the gauge moved: the open fishing screen draws it.
    Event<bool> TensionStepped;
    /// The fight is lost (`LineCut`, `FishRan`) or broken off while the fish still fought; the open fishing screen
    /// offers the retry and reports the failure.
    Event<Fight::Outcome> FightLost;
    /// The landing has pulled the fish in: the fishing screen closes at once.
    Event<> LandingScreenClose;
    /// The landing is complete: the result screen opens.
    Event<> ResultShow;
    /// A battle fish was landed, with its id and points.
    Event<int, int> BattleFishLanded;
    /// Whether the preview booster's popup shows this cast, and the hand-over of its fish.
    std::function<bool()> IsPreviewBooster;
    Event<const std::shared_ptr<CHookFishInfo>&> PreviewResultInfo;

    bool IngameStart = false;
    GameTypes IngameType = GameTypes::None;
    bool IsNewFish = false;
    bool IsNewRecordFish = false;
    /// Starts false: nothing loads until a fish is handed over.
    bool IsLoadingFish = false;

private:
    void OnWake() override;
    void ChoosePlace(const CRefPlace* place, int mapID, bool parseScript);
    void PlaceRod(const LoadedAsset& loaded);
    void PlacePlace(const LoadedAsset& loaded);
    void PlaceFish(const LoadedAsset& loaded);
    void PlayLodClip(const std::string& name);
    void HoldIdleUnderCover();
    void StopPullSound();
    int SizeIndexOfFish() const;
    Routine CastRoutine();
    Routine CameraTurn(float rotateY);
    Routine FightRoutine();
    /// One step of the player's side of the fight; false once that side is over.
    bool StepTension();
    /// Closes the fishing screen half a second into the landing.
    Routine CloseAfterLanding(bool& playerSide);
    Routine FinishRoutine();
    Routine FeverPitchRoutine();
    bool IsCancelled() const;

    // The scene's parts, set by the rig's layout.
    Ref<AnimationPlayer> m_LodAni;
    Ref<SceneObject> m_goLod;
    Ref<LodLine> m_LodLine;
    Ref<SceneObject> m_LodRoot;
    Ref<SceneObject> m_PullTarget;
    Ref<SceneObject> m_ResultTarget;
    Ref<SceneObject> m_StartEffect;
    Ref<SceneObject> m_LodEffect;
    Ref<CameraView> m_MainCamera;
    std::string m_LodIdleAniClip = "Idle";
    std::string m_LodStartAniClip = "Start";
    std::string m_LodPullAniClip = "Pull";
    std::string m_LodFightingAniClip = "Fighting";
    std::string m_LodUntieAniClip = "Untie";
    std::string m_LodFinishAniClip = "Finish";
    /// The fish anchor; the fight moves it.
    Ref<SceneObject> m_Fishrigidbody;
    /// Carries the lure and the fish; fish models are made under it.
    Ref<AnimationPlayer> m_PullAni;
    std::string m_ThrowAniClip = "Throw";
    Ref<AnimationPlayer> m_LodStartRotateAni;
    std::string m_LodStartRotateAniClip = "RotateRest";
    std::string m_LodStartRotateOutClip = "RotateOut";
    std::shared_ptr<AudioClip> m_CastStartSound;
    std::shared_ptr<AudioClip> m_ThrowSound;
    std::shared_ptr<AudioClip> m_PullSound;
    std::shared_ptr<AudioClip> m_PullStopSound;
    std::shared_ptr<AudioClip> m_PullReelInSound;
    std::vector<std::shared_ptr<AudioClip>> m_ResultSounds;
    Ref<SceneObject> m_ResultEffect;
    Ref<SceneObject> m_ResultBack;

    float m_FeverPullSoundPitch = 0.15f;
    float m_pullSoundAddPitch = 0;
    float m_pullSoundMinPitch = 1;
    float m_pullSoundMaxPitch = 1.2f;
    Vec3 m_StartPos{0};
    RoutineHandle m_cameraTurn;
    int m_MapIndex = -1;
    Ref<AudioSource> m_PullAudioSource;
    bool m_IsFeverActive = false;
    float m_FeverSoundPitchValue = 0;
    RoutineHandle m_FeverSoundPitchControl;
    Ref<SceneObject> m_MapAsset;
    Ref<MapBase> m_MapBase;
    std::shared_ptr<CHookFishInfo> m_ResultInfo;
    Ref<FishBase> m_FishBaseInfo;
    const CRefPlace* m_PlaceInfo = nullptr;
    bool m_isOutnow = false;
    Fight m_fight;
};
