#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "base/Event.h"
#include "core/CommonDefine.h"
#include "core/popups/UIPopupPanel.h"
#include "fishing/Fight.h"
#include "fishing/controls/PullHandle.h"
#include "messages/Enums.h"

class AudioClip;
class Label;
class ProgressBar;
class Sprite;

/// The fishing loop after the cast: the hook, the fight's gauge and stamina bar, the retry offer and the failure
/// reports. The controller runs the fight; this screen draws it and passes the player's touches to it.
///
/// Single play and the battle each open a copy of it; the battle first calls `SetGameInfo`. The controller closes it
/// after a landing. Its tutorial objects are switched by the tutorial.
class PanelSingleFishing final : public UIPopupPanel {
public:
    using eFishingStep = CommonDefine::eFishingStep;
    enum class StartType { none, Start, Error };

    void Bind(Binder& bind) override;

    /// Only a battle changes behaviour: its endings close this screen instead of going back to the lobby.
    void SetGameInfo(EGameMode eGameMode, int UsingLureID);
    /// The first hold set, the controls at rest and the rod idle.
    void Init(bool isFirstCall);
    /// Puts the controls to rest; with `check` the handle stays where it is.
    void OnMainInit(bool check);
    /// A press or release on the handle, the touch area or the hold button.
    void OnPressFunction(SceneObject& go, bool state);
    /// Turns the first fight's tutorial page.
    void OnClickTutorialTouch(SceneObject& go);
    /// Shows a hit's damage and slides the stamina bar.
    void OnDamageText(int damage);
    /// The preview booster's callbacks: give up, the next fish has come, the next fish is being asked for.
    void GiveupFishing();
    void CallbackSingleGameStart();
    void CallbackSingleGameStop();

    /// `Start` from the fight's start until the controls are put to rest.
    StartType GameStartType() const;
    /// The player bought a retry in the last offer.
    bool IsRehook() const { return m_isRehook; }

    Event<eFishingStep> CallbackFishingStep;
    /// Opens the preview booster's popup with this screen's start, stop and give-up callbacks, when the controller
    /// says that the preview shows this cast; and closes it at once. Whoever owns that popup sets them.
    std::function<void(PanelSingleFishing&)> OpenPreviewBooster;
    std::function<void()> ClosePreviewBooster;

    // Switched by the tutorial.
    Ref<SceneObject> goArrow1_4, goArrow1_5, goMsgGroup, goMsg1_3, goMsg1_4, goMsg1_5, goMsg1_3B, goMsg1_4B;

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnLateFrame() override;

    bool IsBattle() const { return m_GameMode == EGameMode::BATTLE; }
    bool IsLayoutA() const { return CommonDefine::Values().IsIngameBtnTypeA; }
    void RestartHookPhase(bool preview);
    void UpdateArrow();
    /// The reel, the vibration and the fever's start and end while the player holds the pull.
    void OnFeverDrag();
    /// The gauge, its slide and the fever effect after a step of the fight.
    void DrawTension(bool moved);
    /// The failure's cue, then the retry offer and the report.
    void OnFightLost(Fight::Outcome outcome);
    void OnGaugeAni(bool isPlus);
    void ResetEntryAnimation();
    void Leave();
    void EndCast();
    void PlaySound(const std::shared_ptr<AudioClip>& clip) const;
    void SetHandleHeight(float y);
    Routine OnReset();
    Routine OnGaugeStart(bool bPreviewBooster);
    Routine Hook(bool bPreviewBooster);
    Routine OnFightGaugeStart();
    Routine OnFightEnd();
    Routine GaugeShakeAni();
    Routine OnFishHPGaugeBarEffect(float endHPPecent);
    Routine Broken();
    Routine RoutineTutorialDesc();

    EGameMode m_GameMode = EGameMode::NONE;
    int m_UsingLureID = 0;
    Ref<SceneObject> goTop, goContents, goTutorialDescGroup, goTutorialDescAGroup, goTutorialDescBGroup;
    Refs<SceneObject> goTutorialDescAType, goTutorialDescBType, goTutorialTapAType, goTutorialTapBType;
    Ref<SceneObject> m_TutorialTouchBtn;
    Ref<SceneObject> m_MainTouchBtn, m_MainTouchHandle, m_MainTouchBack, m_MainTouchGroup, m_ArrowObj;
    Ref<SceneObject> m_MainFightGaugeGroup;
    Ref<Sprite> m_MainFightGaugeBar;
    Ref<SceneObject> m_HookAni;
    Ref<Label> m_HookLabel;
    Ref<SceneObject> m_ReelTr, m_MainFightTargetBar, m_FishHPGaugeGroup;
    Ref<ProgressBar> m_FishHPGaugeBar;
    Ref<Label> m_FishHPDamage;
    Ref<SceneObject> m_FeverEffect;
    Ref<AnimationPlayer> m_SingPlayUIAni;
    std::string m_SingPlayUIAniClip = "PlayIn";
    Ref<SceneObject> m_IngameTouch, m_MainStartBtnTypeB, m_TapObj;

    PullHandle m_pull;
    Vec3 m_MainTouchBtnPos{0}, m_OrigMainGaugePos{0};
    bool m_isRehook = false;
    bool m_isIngameTensionAlert = false;
    bool m_IsBtnPress = false;
    RoutineHandle OnShakeRoutine;
    int m_TutorialDescCount = 0;
    bool m_TutorialTouch = false;
    bool m_FirstTutorial = true;
    bool m_FirstTutorialFinish = false;
    Refs<SceneObject> goTutorialDesc, goTutorialTap;
    RoutineHandle m_GaugeStartRoutine;
    RoutineHandle m_hpBar;
    bool m_isPreview = false;
    /// A cast is under way that this screen has not ended itself; closing the screen then puts the scene to rest.
    bool m_isCastLive = false;
    bool m_isFirstOpening = true;
    // Effects of the loop's moments, from the built-in sounds.
    std::shared_ptr<AudioClip> m_BiteSound, m_HookSound, m_FeverSound, m_LineBreakSound, m_FailSound;
};
