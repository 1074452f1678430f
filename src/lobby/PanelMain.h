#pragma once

#include "core/CommonDefine.h"
#include "core/popups/UIPopupPanel.h"
#include "lobby/pages/UISingleMain.h"
#include "messages/Enums.h"

class CenterOnChild;
class Camera;
class Grid;
class Label;
class ScrollView;
class UIBattleMain;
class UIEventList;
class UIEventMainButton;
class UIFreePackSlot;
class UIMainBooster;
class Widget;
struct GS2CProtocol_NotifyResultBattleInfo;

/// The lobby: five pages side by side in one horizontal view, with the 3D lobby behind them turning as the view
/// scrolls. Each page is a component with its own layout (`LobbyPages`); the panel pages and centres them, runs the
/// lobby's start-up sequence on entry and calls the pages at its steps. What others ask of the fishing page it hands
/// on.
class PanelMain final : public UIPopupPanel {
public:
    using eMainTabState = CommonDefine::eMainTabState;
    using eFishingStep = CommonDefine::eFishingStep;
    using StartType = UISingleMain::StartType;

    static constexpr int kPageCount = 5;
    /// The camera turns this many degrees a page.
    static constexpr float kPageAngle = 5;

    void Bind(Binder& bind) override;

    /// Turns to a page on request; nothing when it is already the current one.
    void OnCenterChange(eMainTabState state);
    /// The page shown.
    eMainTabState MainTabState() const { return m_MainTabState; }
    /// The object of a page; the panel owns it.
    Ref<SceneObject> PageObject(eMainTabState state) const;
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
    /// Lets the player turn the pages, or holds them while a cast is in flight.
    void SetScrollEnabled(bool enabled);
    /// The interface camera, once the lobby has been shown.
    const Ref<Camera>& UICamera() const { return m_UICamera; }
    /// The daily-offer banner stays hidden: nothing in the game fills it, so a refresh has nothing to do.
    void SetBanner() {}
    /// The home page's button of an event; unset when the page has none.
    Ref<UIEventMainButton> GetEventButton(EEventType type) const;
    /// Folding the event list changes nothing on the panel itself.
    void OnEventListFold(bool) {}
    /// The booster bar of the fishing page; the panel owns it.
    Ref<UIMainBooster> SingleBooster() const { return m_UISingMainBooster; }
    /// The tutorial names the battle page's flag pack.
    void UpdateTutorialFlagPackName();
    /// Shows or hides the tutorial's tap hint on the event list's beginner-quest card.
    void SetEventListTutorialTap(bool isActive);
    /// The event list's tutorial card follows the tutorial's step.
    void RefreshTutorial();
    /// The event list's masters card follows the tutorial's masters round.
    void RefreshMasters();
    /// Redraws every card of the event list, for a step that opens some.
    void UpdateAllEventSlot();

    // The fishing page
    /// The place's name and the pages' tints.
    void SetPlaceID();
    /// The lure in use: its picture, level and cards towards the next level.
    void SetLureInfo() { m_pUISingleMain->SetLureInfo(); }
    /// Writes the shown map and fish names again in the new language.
    void OnChangeLanguage() { m_pUISingleMain->OnChangeLanguage(); }
    /// Puts the casting controls to rest; with `keepHandle` the pull handle stays where it is.
    void OnMainInit(bool keepHandle) { m_pUISingleMain->OnMainInit(keepHandle); }
    /// A press or release on the pull handle, the touch area or the start button.
    void OnPressFunction(SceneObject& pressed, bool down) { m_pUISingleMain->OnPressFunction(pressed, down); }
    /// A click on the start button, the lure button or the banner.
    void OnClickFunction(SceneObject& clicked);
    /// Starts the swinging needle of a cast, in place of one that runs.
    void OnGaugeStart() { m_pUISingleMain->OnGaugeStart(); }
    /// The server's answer to the cast: the game starts, or the cast ends at rest.
    void OnSingleGameStart(EErrorCode error) { m_pUISingleMain->OnSingleGameStart(error); }
    void OnLureLevelUpEvent() { SetLureInfo(); }
    /// The application came back from the background: a swinging cast is abandoned.
    void OnResume() { m_pUISingleMain->OnResume(); }
    /// The answer to the cast so far.
    StartType GameStartType() const { return m_pUISingleMain->GameStartType(); }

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

    void SendOncePerLogin();
    void OnCenter(SceneObject& centered);
    void OnMainRotate();
    void ProcessBattle();
    void OnCallbackNotifyResultBattleInfo(const GS2CProtocol_NotifyResultBattleInfo& notify);
    void CheckGiftPopup();
    void CheckTutorial();
    Routine LayoutPages();

    eMainTabState m_MainTabState = eMainTabState::Main;
    Ref<Camera> m_UICamera;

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
    Ref<UISingleMain> m_pUISingleMain;
    Ref<UIBattleMain> m_pUIBattleMain;
    Ref<UIEventList> m_EventList;
    /// The rush's and the masters' buttons of the home page, in the page's order.
    Refs<UIEventMainButton> m_BtnEvents;
    Ref<UIFreePackSlot> m_pUIFreePackSlot;

    // The backdrops of the home, fishing and battle pages, tinted for the place.
    Ref<Label> m_PlaceID;
    Ref<Widget> m_EventBack1;
    Ref<Widget> m_EventBack2;
    Ref<Widget> m_SingleBack1;
    Ref<Widget> m_SingleBack2;
    Ref<Widget> m_BattleBack1;
    Ref<Widget> m_BattleBack2;
};
