#pragma once

#include <string>
#include <vector>

#include "core/CommonDefine.h"
#include "engine/scene/Component.h"
#include "fishing/controls/CastingNeedle.h"
#include "fishing/controls/PullHandle.h"
#include "messages/Enums.h"
#include "views/casting/CastResultCue.h"

class AnimationPlayer;
class Label;
class PanelMain;
class ProgressBar;
class Sprite;
class TextureWidget;
struct LoadedAsset;

/// The lobby's fishing page: the place and the lure in use, and the cast on the swinging needle that starts a single
/// game. The lobby's panel calls it at the points of its entry and exit, and forwards what others ask of the page.
class UISingleMain final : public Component {
public:
    enum class StartType { none, Start, Error };

    static constexpr float kGaugeSeconds = 1.5f;
    static constexpr float kBiteWaitMin = 2;
    static constexpr float kBiteWaitMax = 4;

    void Bind(Binder& bind) override;

    /// The lure in use: its picture, level and cards towards the next level.
    void SetLureInfo();
    /// Writes the shown map and fish names again in the new language.
    void OnChangeLanguage();
    /// Puts the casting controls to rest; with `keepHandle` the pull handle stays where it is.
    void OnMainInit(bool keepHandle);
    /// Shows the controls of the player's control layout, the handle back where the layout has it.
    void ShowControls();
    /// A press or release on the pull handle, the touch area or the start button.
    void OnPressFunction(SceneObject& pressed, bool down);
    /// A click on the start button, the lure button or the touch backdrop.
    void OnClickFunction(SceneObject& clicked);
    /// Starts the swinging needle of a cast, in place of one that runs.
    void OnGaugeStart();
    /// The server's answer to the cast: the game starts, or the cast ends at rest.
    void OnSingleGameStart(EErrorCode error);
    /// The application came back from the background: a swinging cast is abandoned.
    void OnResume();
    /// The answer to the cast so far.
    StartType GameStartType() const { return m_GameStartType; }

private:
    void OnWake() override;
    void OnLateFrame() override;
    void OnApplicationPause(bool paused) override;

    static PanelMain& Panel();
    void OnPullPress(bool down);
    void OnPullRelease();
    void UpdateArrow();
    void StartCast();
    void EndCastAtRest();
    void SetHandleHeight(float y);
    void OnLoadAssetBundle(const LoadedAsset& loaded);
    Routine MeasurePull();
    Routine GaugeRoutine();

    PullHandle m_pull;
    StartType m_GameStartType = StartType::none;
    RoutineHandle m_gaugeRoutine;
    CastingNeedle m_needle;
    std::string m_mapLocalKey;
    std::string m_fishLocalKey;
    Vec3 m_MainTouchBtnPos{0};

    Ref<SceneObject> m_MainTouchGroup;
    Ref<SceneObject> m_MainTouchBtn;
    Ref<SceneObject> m_MainTouchHandle;
    Ref<SceneObject> m_MainTouchBack;
    Ref<SceneObject> m_ArrowObj;
    Ref<SceneObject> m_ReelTr;
    Ref<SceneObject> m_MainStartBtnTypeB;
    Ref<SceneObject> m_TapObj;
    Ref<SceneObject> m_IngameTouch;
    Ref<SceneObject> m_TouchBack;
    Ref<SceneObject> m_MainGaugeGroup;
    Ref<SceneObject> m_MainGaugeBar;
    Ref<SceneObject> goTarget;
    Ref<SceneObject> goAccuracyBooster;
    CastResultCue m_castResult;
    Ref<AnimationPlayer> m_SingPlayUIAni;
    std::string m_SingPlayUIAniClip;
    Ref<SceneObject> m_HookAni;
    Ref<SceneObject> m_BaitBtn;
    Ref<TextureWidget> m_LureTexture;
    Ref<TextureWidget> m_MapTexture;
    Ref<Label> m_MapName;
    Ref<Label> m_FishName;
    Ref<Label> m_FishLevel;
    Ref<Label> m_FishCardCount;
    Ref<SceneObject> m_FishGaugeGroup;
    Ref<ProgressBar> m_FishGaugeBar;
    Ref<Sprite> m_FishGauge;
    Ref<SceneObject> m_FishLevelMax;
    Ref<SceneObject> m_UpgradeArrow;
    Ref<Sprite> m_FishGrade;
};
