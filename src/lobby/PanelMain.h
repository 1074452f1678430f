#pragma once

#include <string>

#include "core/CommonDefine.h"
#include "core/audio/AudioManager.h"
#include "core/popups/UIPopupPanel.h"
#include "fishing/controls/CastingNeedle.h"
#include "fishing/controls/PullHandle.h"
#include "messages/Enums.h"

class CenterOnChild;
class Camera;
class Grid;
class Label;
class ProgressBar;
class ScrollView;
class Sprite;
class TextureWidget;
class UIMainBooster;
class Widget;
struct GS2CProtocol_NotifyResultBattleInfo;
struct LoadedAsset;

/// The lobby: five pages side by side in one horizontal view, with the 3D lobby behind them turning as the view
/// scrolls. Its entry step is the lobby's start-up sequence. The fishing page, where a single game is cast, is a part
/// of this class too (PanelMainSingle.cpp).
class PanelMain final : public UIPopupPanel {
public:
    using eMainTabState = CommonDefine::eMainTabState;
    using eFishingStep = CommonDefine::eFishingStep;
    enum class StartType { none, Start, Error };

    static constexpr int kPageCount = 5;
    /// The camera turns this many degrees a page.
    static constexpr float kPageAngle = 5;
    static constexpr float kGaugeSeconds = 1.5f;
    static constexpr float kBiteWaitMin = 2;
    static constexpr float kBiteWaitMax = 4;

    void Bind(Binder& bind) override;

    /// Turns to a page on request; nothing when it is already the current one.
    void OnCenterChange(eMainTabState state);
    /// The page shown.
    eMainTabState MainTabState() const { return m_MainTabState; }
    /// The next entry is the first of a login, which sends the once-a-login requests.
    bool IsInit = true;
    /// Shows or hides the pages' contents, for a popup that covers them.
    void ActiveMainContents(bool isActive);
    /// The update badges show while an update is recommended and the tables switch the banner on.
    void OnOffRecommandUpdate(bool isActive);
    /// How far the view stands right of the home page, in layout units: 0 on `Main`, minus a page on `Fishing`.
    float ScrollX() const;
    /// The page width.
    float PageWidth() const;
    /// The daily-offer banner stays hidden: nothing in the game fills it, so a refresh has nothing to do.
    void SetBanner() {}
    /// Folding the event list changes nothing on the panel itself.
    void OnEventListFold(bool) {}
    /// The booster bar of the fishing page; the panel owns it.
    Ref<UIMainBooster> SingleBooster() const { return m_UISingMainBooster; }

    // The fishing page
    /// The place's name and the pages' tints.
    void SetPlaceID();
    /// The lure in use: its picture, level and cards towards the next level.
    void SetLureInfo();
    /// Writes the shown map and fish names again in the new language.
    void OnChangeLanguage();
    /// Puts the casting controls to rest; with `keepHandle` the pull handle stays where it is.
    void OnMainInit(bool keepHandle);
    /// A press or release on the pull handle, the touch area or the start button.
    void OnPressFunction(SceneObject& pressed, bool down);
    /// A click on the start button, the lure button or the banner.
    void OnClickFunction(SceneObject& clicked);
    /// Starts the swinging needle of a cast, in place of one that runs.
    void OnGaugeStart();
    /// The server's answer to the cast: the game starts, or the cast ends at rest.
    void OnSingleGameStart(EErrorCode error);
    void OnLureLevelUpEvent() { SetLureInfo(); }
    /// The application came back from the background: a swinging cast is abandoned.
    void OnResume();
    /// The answer to the cast so far.
    StartType GameStartType() const { return m_GameStartType; }

    Event<eFishingStep> CallbackFishingStep;

    // Tutorial hints, which the tutorial shows and hides; the layout has them switched off.
    Ref<SceneObject> goHand1_1, goHand1_1_BType, goMsgGroup, goMsg1_1, goMsg1_2, goMsg1_3a, goMsg1_1B, goMsg1_2B,
        goMsg1_3aB, goSingleArrowGroup, goSingleTapGroup, goLureSelectTapGroup, goDragRTotalGroup, goDragLTotalGroup,
        goDragRightGroup, goDragLeftGroup, goDragRightGroup2, goDragLeftGroup2, goBattleInactiveBtnGroup,
        goBattleBtnGroup, goFreeRewardGroup, goBoosterGroup, goLureSelectGroup, goEventListGroup, goMainTouchGroup;

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnUpdate() override;
    void OnLateFrame() override;
    void OnApplicationPause(bool paused) override;

    void SendOncePerLogin();
    void OnCenter(SceneObject& centered);
    void OnMainRotate();
    void ProcessBattle();
    void OnCallbackNotifyResultBattleInfo(const GS2CProtocol_NotifyResultBattleInfo& notify);
    void CheckGiftPopup();
    void CheckTutorial();
    void ShowControls();
    Routine LayoutPages();

    // The fishing page
    void OnPullPress(bool down);
    void OnPullRelease();
    void UpdateArrow();
    void StartCast();
    void ShowCastResult(EResultCasting result);
    void EndCastAtRest();
    void SetHandleHeight(float y);
    void SetScrollEnabled(bool enabled);
    void OnLoadAssetBundle(const LoadedAsset& loaded);
    Routine MeasurePull();
    Routine GaugeRoutine();

    eMainTabState m_MainTabState = eMainTabState::Main;
    Ref<Camera> m_UICamera;
    Vec3 m_MainTouchBtnPos{0};

    Refs<SceneObject> m_MainPageObj;
    Ref<ScrollView> m_MainScroll;
    Ref<Grid> m_MainGrid;
    Ref<CenterOnChild> m_MainCenterOnChild;
    Ref<SceneObject> m_MainContents;
    Refs<SceneObject> m_RecommandUpdateObjects;
    Refs<SceneObject> m_btnRecommandUpdate;
    Ref<Label> m_Area;
    Ref<SceneObject> m_BannerGroup;
    Ref<UIMainBooster> m_UISingMainBooster;

    // The fishing page
    PullHandle m_pull;
    StartType m_GameStartType = StartType::none;
    RoutineHandle m_gaugeRoutine;
    CastingNeedle m_needle;
    std::string m_mapLocalKey;
    std::string m_fishLocalKey;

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
    Ref<SceneObject> m_PerfectGroup;
    Ref<Label> m_PerfectPoint;
    Ref<Label> m_PerfectCoin;
    Ref<SceneObject> m_GreatGroup;
    Ref<Label> m_GreatPoint;
    Ref<Label> m_GreatCoin;
    Ref<SceneObject> m_NiceGroup;
    /// The cues of a Nice, a Great and a Perfect cast.
    std::vector<AudioManager::Clip> m_CastingSounds;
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
    Ref<Label> m_PlaceID;
    Ref<Widget> m_EventBack1;
    Ref<Widget> m_EventBack2;
    Ref<Widget> m_SingleBack1;
    Ref<Widget> m_SingleBack2;
    Ref<Widget> m_BattleBack1;
    Ref<Widget> m_BattleBack2;
};
