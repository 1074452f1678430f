/*
 * Moves the player between the lobby's pages and runs the checks and requests due on arrival.
 * OnWake sets up what lasts as long as the panel, OnIn starts a visit, and OnOut drops the hub and
 * network handlers. m_MainTabState holds the current page: a press or request sets it in
 * OnCenterChange, which scrolls the page in, and a drag sets it in OnCenter, which asks the bottom
 * bar to follow. Both store it before telling others, so the echo finds the page already current
 * and stops. While the view moves, OnUpdate turns the camera with it.
 */
#include "lobby/PanelMain.h"

#include <algorithm>

#include "core/LobbyBars.h"
#include "core/PhaseManager.h"
#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "core/platform/AppUtility.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/Utility.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "events/screens/UIEventMainButton.h"
#include "events/screens/list/UIEventList.h"
#include "fishing/BattleManager.h"
#include "fishing/GameController.h"
#include "fishing/controls/InputManager.h"
#include "fishing/screens/battle/PanelBattleResult.h"
#include "lobby/LobbyComponents.h"
#include "lobby/pages/UIBattleMain.h"
#include "messages/BattleMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/FishingNetwork.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"
#include "shop/GiftManager.h"
#include "shop/ShopManager.h"
#include "shop/screens/packs/UIFreePackSlot.h"
#include "views/PlaceTint.h"
#include "views/boosters/UIMainBooster.h"

namespace {

using eMainTabState = CommonDefine::eMainTabState;

constexpr int kUpdateBannerOn = 1;
// The matching screen is asked for by name, so the lobby needs none of its parts.
constexpr std::string_view kMatching = "PanelVsMatching";

// The tab's value is its slot in m_MainPageObj, so the layout has to list the pages in the enum's
// order.
int PageIndex(eMainTabState state) { return static_cast<int>(state); }

}  // namespace

void PanelMain::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_MainPageObj), FIELD(m_MainScroll), FIELD(m_MainGrid), FIELD(m_MainCenterOnChild),
         FIELD(m_MainContents), FIELD(m_RecommandUpdateObjects), FIELD(m_btnRecommandUpdate), FIELD(m_Area),
         FIELD(m_BannerGroup), FIELD(m_UISingMainBooster), FIELD(m_pUISingleMain), FIELD(m_pUIBattleMain),
         FIELD(m_EventList), FIELD(m_pUIFreePackSlot));
    bind(FIELD(goHand1_1), FIELD(goHand1_1_BType), FIELD(goMsgGroup), FIELD(goMsg1_1), FIELD(goMsg1_2),
         FIELD(goMsg1_3a), FIELD(goMsg1_1B), FIELD(goMsg1_2B), FIELD(goMsg1_3aB), FIELD(goSingleArrowGroup),
         FIELD(goSingleTapGroup), FIELD(goLureSelectTapGroup), FIELD(goDragRTotalGroup), FIELD(goDragLTotalGroup),
         FIELD(goDragRightGroup), FIELD(goDragLeftGroup), FIELD(goDragRightGroup2), FIELD(goDragLeftGroup2),
         FIELD(goBattleInactiveBtnGroup), FIELD(goBattleBtnGroup), FIELD(goFreeRewardGroup), FIELD(goBoosterGroup),
         FIELD(goLureSelectGroup), FIELD(goEventListGroup), FIELD(goMainTouchGroup));
    bind(FIELD(m_PlaceID), FIELD(m_EventBack1), FIELD(m_EventBack2), FIELD(m_SingleBack1), FIELD(m_SingleBack2),
         FIELD(m_BattleBack1), FIELD(m_BattleBack2));
}

void PanelMain::OnWake() {
    WireLobby();
    // The fishing page binds its own controls; the banner is the panel's.
    m_BannerGroup->OnClick(this, &PanelMain::OnClickFunction);
    for (const Ref<SceneObject>& button : m_btnRecommandUpdate) {
        button->OnClick(this, [](SceneObject&) {
            const CellText address = DataManager::Instance().GetCommonConfig<std::string>("AOSMarket_URL");
            AppUtility::OpenPage(address);
        });
    }
    m_MainCenterOnChild->onCenter.Add(this, &PanelMain::OnCenter);
    // Gathered once: GetEventButton and the effects on arriving home work from this list, so a
    // button added later isn't in it.
    m_BtnEvents = Object().GetComponentsInChildren<UIEventMainButton>();
    for (int page = 0; page < static_cast<int>(m_MainPageObj.size()); ++page)
        m_MainPageObj[page]->SetActive(page != PageIndex(eMainTabState::Club));
    // The language popup changes the language through the localisation, which tells every listener.
    Localization::Instance().Changed.Add(this, &PanelMain::OnChangeLanguage);

    // The rankings' rewards are claimed only while the player looks at the home page.
    const auto onHome = [this] { return m_MainTabState == eMainTabState::Main; };
    // onHome reads m_MainTabState when the event fires, not when the handler is set, so the answer
    // follows the page the player is on at that moment.
    FishRushManager::Instance().onRankingRewardEvent = {this, [onHome] {
                                                            if (onHome())
                                                                FishRushManager::Instance().SendReceiveEventRewardReq();
                                                        }};
    MastersManager::Instance().onRankingRewardEvent = {this, [onHome] {
                                                           if (onHome())
                                                               MastersManager::Instance().SendReceiveEventRewardReq();
                                                       }};
    QuestManager::Instance().onRankingRewardEvent.Assign(this, [onHome] {
        if (onHome()) QuestManager::Instance().OnRankRewardPopup();
    });
    // The rewards of a map's quests that ended, offered while the home page shows.
    QuestManager::Instance().onUnlockRewardEvent.Assign(this, [onHome] {
        QuestManager& quests = QuestManager::Instance();
        // Away from the home page the event passes without effect, and the offer isn't marked as
        // made.
        if (onHome() && quests.IsPrevSeasonReward()) quests.PrevSeasonRewardOffered();
    });
    m_BannerGroup->SetActive(false);
    // A logout clears the account, and the next lobby is the first of a login again.
    AccountManager::Instance().Cleared.Add(this, [this](bool) { IsInit = true; });
}

void PanelMain::OnIn(bool isFirstCall) {
    m_pUIBattleMain->OnIn(isFirstCall);
    m_pUIFreePackSlot->OnIn(isFirstCall);
    ShopManager::Instance().OnShopSync();
    QuestManager& quests = QuestManager::Instance();
    // Tied to the phase just left: coming from a battle opens the quest popup, coming from the
    // title doesn't.
    if (PhaseManager::Instance().LastPhase() == CommonDefine::Phase::Battle) quests.OpenQuestPopup(true);
    quests.SearchQuestMyRankReq();
    quests.SearchWeeklyQuestMyRankReq();
    FishRushManager& rush = FishRushManager::Instance();
    MastersManager& masters = MastersManager::Instance();
    rush.SendReceiveEventRewardReq();
    masters.SendReceiveEventRewardReq();
    quests.OnRankRewardPopup();
    // IsInit holds from a login to the first entry after it, so later visits skip these requests.
    if (IsInit) SendOncePerLogin();

    GameController& controller = GameController::Instance();
    // A cast cut short by a logout leaves the drag state behind, and no cast could start again.
    if (InputManager::Instance().DragState() != CommonDefine::DragStates::None) controller.OnFinghtCancle();
    if (isFirstCall) {
        // The layout happens after the end of the frame, so the rest of OnIn runs before the pages
        // have their final width.
        StartRoutine(LayoutPages());
        m_UICamera = UIRoot::Instance().GetCamera();
        m_UISingMainBooster->SetInfo();
        m_UISingMainBooster->OnIn(true);
        // Called by hand on the first entry, because the SetPlaceEvent handler is added further
        // down and reports later changes of place.
        SetPlaceID();
    } else {
        controller.OnCameraReset();
        // A return visit keeps the booster bar's set-up from the first entry and refreshes it
        // through UpdateBooster.
        m_UISingMainBooster->OnIn(false);
        m_UISingMainBooster->UpdateBooster();
    }
    // The devices this game runs on report no display cut-outs, so `m_Area` keeps its layout text.
    OnMainInit(isFirstCall);
    controller.OnLodAniStart(CommonDefine::eLodState::Idle);
    SetLureInfo();

    FishingNetwork& network = FishingNetwork::Instance();
    network.OnLureNotifyDelegateEvent.Assign(this, &PanelMain::SetLureInfo);
    network.SingGameStartDelegateEvent.Assign(this, &PanelMain::OnSingleGameStart);
    controller.SetPlaceEvent.Add(this, &PanelMain::SetPlaceID);
    network.LureLevelUpDelegateEvent.Add(this, &PanelMain::OnLureLevelUpEvent);
    ProcessBattle();
    m_pUISingleMain->ShowControls();

    UIManager& hub = UIManager::Instance();
    hub.MainContentsOnOff.Assign(this, &PanelMain::ActiveMainContents);
    hub.EventListFold.Add(this, &PanelMain::OnEventListFold);
    hub.MainBannerRefresh.Assign(this, &PanelMain::SetBanner);
    m_MainContents->SetActive(true);
    OnOffRecommandUpdate(AccountManager::Instance().IsRecommandUpdate);
    CheckGiftPopup();
    CheckTutorial();
}

void PanelMain::SendOncePerLogin() {
    FishingNetwork::Instance().SendNotifyEventCheckReward(EEventType::NONE);
    FishingNetwork::Instance().SendNotifyUnlcokEventCheckReward();
    MastersManager& masters = MastersManager::Instance();
    // Beginners and other players have separate timers, and just the matching one is asked and
    // reset. A beginner whose time has come gets the beginner timer reset and one ranking request,
    // with the other timer untouched.
    if (masters.IsBeginner() ? masters.IsUpdateOpenPopupBeginnerRankTime() : masters.IsUpdateOpenPopupRankTime()) {
        if (masters.IsBeginner()) {
            masters.InitOpenPopupBeginnerRankTime();
        } else {
            masters.InitOpenPopupRankTime();
        }
        masters.SendSearchMastersRankingReq(false);
    }
    FishRushManager& rush = FishRushManager::Instance();
    if (rush.IsUpdateOpenPopupMyRankTime()) {
        rush.InitOpenPopupMyRankTime();
        rush.SendSearchRushMyRankReq();
    }
    // From here on OnIn skips this method, until a cleared account raises the flag again.
    IsInit = false;
}

void PanelMain::OnOut() {
    // These three got their OnIn in this panel's OnIn, so they are closed here with it.
    m_UISingMainBooster->OnOut();
    m_pUIBattleMain->OnOut();
    m_pUIFreePackSlot->OnOut();
    FishingNetwork& network = FishingNetwork::Instance();
    network.OnLureNotifyDelegateEvent.Clear();
    network.SingGameStartDelegateEvent.RemoveAll(this);
    // Handlers joined with Add are removed one by one, which leaves other listeners of the same
    // event in place.
    network.LureLevelUpDelegateEvent.Remove(this, &PanelMain::OnLureLevelUpEvent);
    UIManager& hub = UIManager::Instance();
    hub.MainContentsOnOff.Clear();
    hub.MainBannerRefresh.Clear();
    hub.EventListFold.Remove(this, &PanelMain::OnEventListFold);
    // Sent whatever the state of the top menu, so one that was switched off during the visit
    // doesn't stay off for the next screen.
    hub.TopMenuOnOff(true);
    UIPopupPanel::OnOut();
}

void PanelMain::OnUpdate() {
    // The lobby camera follows the drag; the page angles hold once the view rests.
    if (GameController::Instance().IngameType != CommonDefine::GameTypes::None || !m_MainScroll) return;
    const float width = PageWidth();
    // ScrollX is 0 on the home page, which gives -kPageAngle. Halfway to fishing, with a width of
    // 1000, it is -500: (1000 - 500) / 1000 gives -kPageAngle / 2. At -1000 the angle is 0 and at
    // -2000, on the battle page, it is +kPageAngle, the same values that OnMainRotate sets. The
    // width check guards the division before the first layout.
    if (width > 0) GameController::Instance().OnMainCameraRotate(-((width + ScrollX()) * kPageAngle / width));
}

Ref<SceneObject> PanelMain::PageObject(eMainTabState state) const {
    const int page = PageIndex(state);
    return page >= 0 && page < static_cast<int>(m_MainPageObj.size()) ? m_MainPageObj[page] : Ref<SceneObject>();
}

void PanelMain::SetScrollEnabled(bool enabled) { m_MainScroll->SetEnabled(enabled); }

float PanelMain::PageWidth() const { return m_MainScroll ? m_MainScroll->Width() : 0; }

float PanelMain::ScrollX() const {
    // Without a scroll view or a home page the view counts as resting at home.
    if (!m_MainScroll || PageIndex(eMainTabState::Main) >= static_cast<int>(m_MainPageObj.size())) return 0;
    const SceneObject& home = *m_MainPageObj[PageIndex(eMainTabState::Main)];
    // Measured from the home page rather than from the scroll's own origin, so the result doesn't
    // depend on where home lies in the row.
    return m_MainScroll->OffsetToCenter(home).x - m_MainScroll->Offset().x;
}

Routine PanelMain::LayoutPages() {
    // The scroll view's width is read after a full frame, once the layout has had its chance to
    // settle.
    co_await EndOfFrame{};
    if (m_MainGrid && m_MainScroll) {
        m_MainScroll->LayOutNow();
        // A cell as wide as the view makes one page fill it, and puts neighbouring pages one view
        // width apart, as the camera angle in OnUpdate assumes.
        m_MainGrid->CellSize.x = m_MainScroll->Width();
        m_MainGrid->SetEnabled(true);
        m_MainGrid->Reposition();
    }
    co_await EndOfFrame{};
    // The page is read after both waits, so a tab changed in the meantime is the one that gets
    // centred.
    m_MainCenterOnChild->CenterOn(m_MainPageObj[PageIndex(m_MainTabState)], true);
}

void PanelMain::OnCenterChange(eMainTabState state) {
    // Stops the echo of a drag: OnCenter has already stored the page when its request comes back
    // through the bottom bar.
    if (state == m_MainTabState) return;
    m_MainTabState = state;
    OnMainRotate();
    const int page = PageIndex(state);
    const bool home = state == eMainTabState::Main;
    if (home) m_EventList->UpdateTableReposition();
    // A tab with no page in the layout still becomes current and changes the balances, but the
    // view stays where it is.
    if (page < static_cast<int>(m_MainPageObj.size())) m_MainCenterOnChild->CenterOn(m_MainPageObj[page]);
    // Arriving home, the player is offered what the rankings paid and sees the ranks that moved meanwhile.
    if (home) {
        FishRushManager::Instance().SendReceiveEventRewardReq();
        MastersManager::Instance().SendReceiveEventRewardReq();
        QuestManager::Instance().OnRankRewardPopup();
        for (const Ref<UIEventMainButton>& button : m_BtnEvents) button->ShowEffect();
        m_EventList->ShowRankEffect();
    }
    // A press on a tab calls this method without raising MainTabChange, so the balances have to be
    // asked for here.
    Bars().ShowBalancesFor(state);
}

void PanelMain::OnCenter(SceneObject& centered) {
    for (int page = 0; page < static_cast<int>(m_MainPageObj.size()); ++page) {
        // The page that is already current is skipped, so the end of a scroll begun by
        // OnCenterChange raises no new request.
        if (&*m_MainPageObj[page] != &centered || page == PageIndex(m_MainTabState)) continue;
        m_MainTabState = static_cast<eMainTabState>(page);
        // A drag home only puts the list in order: the offers and the rank effects wait for a tap or a request.
        if (m_MainTabState == eMainTabState::Main) m_EventList->UpdateTableReposition();
        OnMainRotate();
        // m_MainTabState must be set by now. The request comes back to OnCenterChange by way of
        // the bottom bar and would otherwise run the arrival steps of a press.
        UIManager::Instance().MainTabChange(m_MainTabState);
        return;
    }
}

void PanelMain::OnMainRotate() {
    GameController& controller = GameController::Instance();
    switch (m_MainTabState) {
        case eMainTabState::Main: controller.OnMainCameraRotate(-kPageAngle); break;
        case eMainTabState::Fishing: controller.OnMainCameraRotate(0); break;
        case eMainTabState::Battle: controller.OnMainCameraRotate(kPageAngle); break;
        // Club and shop have no angle of their own, so the call leaves the camera as it was.
        default: break;
    }
}

Ref<UIEventMainButton> PanelMain::GetEventButton(EEventType type) const {
    const auto found = std::find_if(m_BtnEvents.begin(), m_BtnEvents.end(),
                                    [type](const Ref<UIEventMainButton>& button) { return button->Type() == type; });
    // An unset reference means that no button of this type was there when OnWake gathered them;
    // callers have to check it.
    return found == m_BtnEvents.end() ? Ref<UIEventMainButton>() : *found;
}

void PanelMain::ActiveMainContents(bool isActive) { m_MainContents->SetActive(isActive); }

void PanelMain::OnOffRecommandUpdate(bool isActive) {
    // Two switches must agree: an account that is advised to update still sees no badge unless the
    // configured value is 1.
    const bool show = isActive && CommonDefine::Values().UpdateBannerOnOff == kUpdateBannerOn;
    for (const Ref<SceneObject>& badge : m_RecommandUpdateObjects) badge->SetActive(show);
}

void PanelMain::ProcessBattle() {
    // A battle to return to wins over matchmaking: once the join request is sent, the matching
    // screen stays closed even if the account still reads MATCHING.
    const bool joining =
        BattleManager::Instance().SendJoinBattleRoomReq({this, &PanelMain::OnCallbackNotifyResultBattleInfo}, {});
    if (!joining && AccountManager::Instance().CheckPlayerState(EPlayerState::MATCHING))
        UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(kMatching));
}

void PanelMain::OnCallbackNotifyResultBattleInfo(const GS2CProtocol_NotifyResultBattleInfo& notify) {
    // The room being gone is no failure for the player, so it ends without a notice; other errors
    // show one and open no result.
    if (notify.ErrorCode == EErrorCode::MATCH_NOT_EXISTS_ROOM) return;
    if (notify.ErrorCode != EErrorCode::SUCCESS)
        return UIPopupPanelManager::Instance().SetNoticeError(static_cast<int>(notify.ErrorCode));
    // A battle that the player came back to ends over the lobby.
    const Ref<PanelBattleResult> result = PanelRegistry::Instance().Get<PanelBattleResult>();
    result->SetInfo(notify, true);
    UIPopupPanelManager::PlayPopup(result);
}

void PanelMain::CheckGiftPopup() {
    // Gifts are offered after a battle or on coming from the title, so returning from another
    // phase doesn't bring the popup up again.
    const CommonDefine::Phase last = PhaseManager::Instance().LastPhase();
    if (last == CommonDefine::Phase::Battle || last == CommonDefine::Phase::Title)
        GiftManager::Instance().ProcessGiftPopup({});
}

void PanelMain::CheckTutorial() {
    // Runs at each entry until the tutorial is complete, so an unfinished one is taken up again on
    // the next visit.
    if (!TutorialManager::IsCompleteTutorial()) TutorialManager::Instance().ProcessOpenPanelMain();
}

void PanelMain::UpdateTutorialFlagPackName() { m_pUIBattleMain->UpdateTutorialFlagPackName(); }

void PanelMain::SetEventListTutorialTap(bool isActive) { m_EventList->SetActiveTutorialTap(isActive); }

void PanelMain::RefreshTutorial() { m_EventList->RefreshTutorial(); }

void PanelMain::RefreshMasters() { m_EventList->RefreshMastersSlot(); }

void PanelMain::UpdateAllEventSlot() { m_EventList->UpdateAllEventSlot(); }

void PanelMain::OnClickFunction(SceneObject& clicked) {
    if (&clicked == m_BannerGroup.Get()) {
        ShopManager::Instance().OnShopOpen(ESectionType::DAILY_OFFER, 0);
    } else {
        // What isn't the banner belongs to the fishing page, which sorts out its own controls.
        m_pUISingleMain->OnClickFunction(clicked);
    }
}

void PanelMain::SetPlaceID() {
    const CRefPlace* place = GameController::Instance().PlaceInfo();
    // Without a place the label keeps its last text, while the tints below still run with a null
    // place and take their fallback colours.
    if (place) m_PlaceID->SetText(Utility::SafeStringFormat("PlaceID:{0}", place->PlaceID));
    PlaceTint::FromPlace(*m_EventBack1, place, &CRefPlace::MainBackColor1, "#878787");
    PlaceTint::FromPlace(*m_EventBack2, place, &CRefPlace::MainBackColor2, "#191919");
    PlaceTint::FromPlace(*m_SingleBack1, place, &CRefPlace::PlayBackColor1, "#D4D4D4");
    PlaceTint::FromPlace(*m_SingleBack2, place, &CRefPlace::PlayBackColor2, "#191919");
    // The battle page shares the fishing page's two colour columns and fallbacks, so a change to
    // either column recolours both pages.
    PlaceTint::FromPlace(*m_BattleBack1, place, &CRefPlace::PlayBackColor1, "#D4D4D4");
    PlaceTint::FromPlace(*m_BattleBack2, place, &CRefPlace::PlayBackColor2, "#191919");
}
