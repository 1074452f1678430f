/*
 * Runs the battle screen between casts and during them. SetInfo fills the cards, score board and
 * countdown before the panel opens, and OnIn then hooks the panel to the input, the controller,
 * the battle and the news. A cast goes from ReadyFishing through ResultFishing to FinishFishing,
 * driven by the drag states and the controller's callback. m_bFishing spans that whole path, and a
 * result that arrives within it is kept back through m_ResultReady until FinishFishing.
 */
#include "fishing/screens/battle/PanelBattleMain.h"

#include "core/PhaseManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/widgets/UIScrollViewSmooth.h"
#include "engine/scene/Binder.h"
#include "engine/ui/containers/Grid.h"
#include "fishing/BattleManager.h"
#include "fishing/GameController.h"
#include "fishing/controls/InputManager.h"
#include "fishing/screens/battle/PanelBattleResult.h"
#include "fishing/screens/battle/UIBattleBottom.h"
#include "fishing/screens/battle/UIBattleMainFishInfo.h"
#include "fishing/screens/battle/UIBattleTop.h"
#include "fishing/screens/battle/UIFishing.h"
#include "messages/BattleMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/news/FishingNews.h"
#include "protocol/requests/TackleRequests.h"
#include "quests/TutorialManager.h"
#include "tackle/EquipManager.h"
#include "views/boosters/UIMainBooster.h"

namespace {

using DragStates = CommonDefine::DragStates;

/// The tutorial's step of the first battle; the boosters show from the step after it.
constexpr int kBattleTutorialStep = 7;

}  // namespace

void PanelBattleMain::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(tfHideSlotRoot), FIELD(m_UIGrid), FIELD(m_ScrollView), FIELD(goTutorialBoosterGroup),
         FIELD(goTutorialMsg), FIELD(goTutorialArrowGroup), FIELD(goTutorialArrowRight), FIELD(goTutorialArrowLeft),
         FIELD(goTutorialDragHand), FIELD(goArrowGroup), FIELD(goArrowRight), FIELD(goArrowLeft),
         FIELD(goEndGameOpponentOutMsg), FIELD(goEndGameAfterMsg), FIELD(m_UIBattleBottom), FIELD(m_UIBattleTop),
         FIELD(m_UICenterOnChild), FIELD(m_UIBattleMainBooster), FIELD(m_UIBattleMainFishInfo), FIELD(m_UIFishing),
         FIELD(goMain));
}

// These subscriptions are made once and outlive each opening, unlike the callbacks that OnIn sets
// anew, so the handlers for the controller check ActiveSelf before they act.
void PanelBattleMain::OnWake() {
    for (const Ref<SceneObject>& arrow : {goTutorialArrowRight, goTutorialArrowLeft, goArrowRight, goArrowLeft})
        arrow->OnClick(this, &PanelBattleMain::OnClickArrow);
    m_UICenterOnChild->onCenter.Add(this, &PanelBattleMain::OnCenter);
    // The controller knows no screen: in a battle its damage ticks and its landing come here.
    GameController& controller = GameController::Instance();
    // The game type is checked too, because the controller raises the same event for fights
    // outside a battle.
    controller.FishDamaged.Add(this, [this](int damage) {
        if (ActiveSelf() && GameController::Instance().IngameType == CommonDefine::GameTypes::Battle)
            SetFishDamage(damage);
    });
    controller.LandingScreenClose.Add(this, [this] {
        if (ActiveSelf()) OutSingleFishing();
    });
}

bool PanelBattleMain::IsTutorialBattle() {
    // The first battle is still to come until the battle screen closes on it.
    return TutorialManager::CurTutorialStep() == kBattleTutorialStep && TutorialManager::GetTutorialFirstBattle();
}

// SetMainInfo has to come first: it counts the active cards and clears the selection, and the
// arrows, the centring and the first OnCenter below depend on both.
void PanelBattleMain::SetInfo(uint8_t, DateTime EndTime, const RecordList<CBattlePlayerInfo>& players) {
    goTutorialBoosterGroup->SetActive(TutorialManager::IsCompleteTutorial() ||
                                      TutorialManager::CurTutorialStep() > kBattleTutorialStep);
    SetMainInfo(players);
    SetTutorialMsg(true);
    // With a single lure there is nothing to scroll to, so both arrow groups go; with two, the
    // right arrow is offered because the first card is centred.
    if (m_ActiveLureCount < kCards) {
        goArrowGroup->SetActive(false);
        goTutorialArrowGroup->SetActive(false);
    } else {
        SetArrowObj(true, true);
    }
    // The cards have just changed parents, so the grid must lay them out again before the scroll
    // view centres on one.
    if (const Ref<Grid> grid = m_UIGrid->GetComponent<Grid>()) grid->Reposition();
    if (m_ActiveLureCount > 0) {
        SceneObject& first = m_UIBattleMainFishInfo[0]->Object();
        m_ScrollView->CenterOn(first, true);
        // The screen is not open yet, so the carousel tells nobody: the first card is chosen here.
        OnCenter(first);
    }
    m_UIBattleTop->SetInfo(players);
    m_UIBattleBottom->SetInfo(EndTime, *this);
    m_UIBattleMainBooster->SetInfo();
}

void PanelBattleMain::SetMainInfo(const RecordList<CBattlePlayerInfo>& players) {
    m_ActiveLureCount = 0;
    // With -1 the first card counts as a new selection even if its lure was also the last one
    // chosen in the previous battle, and SetSelectLureID leaves the drag hand visible for it.
    m_SelectedLureID = -1;
    const int64_t pid = AccountManager::Instance().PID();
    const auto mine = std::find_if(players.begin(), players.end(), [pid](const auto& player) {
        return player && player->BattleProfileInfo && player->BattleProfileInfo->PID == pid;
    });
    // More lures than cards: the first two, as the server ordered them.
    const int lures = mine == players.end() ? 0 : static_cast<int>((*mine)->BattleLureInfos.size());
    const int cards = static_cast<int>(m_UIBattleMainFishInfo.size());
    // Three lures on two cards give min(3, 2) = 2 shown cards; a player missing from the list
    // gives 0, so the loop hides the cards and never dereferences mine.
    const int shown = std::min(lures, cards);
    for (int k = 0; k < cards; ++k) {
        SceneObject& card = m_UIBattleMainFishInfo[k]->Object();
        if (k < shown) {
            ++m_ActiveLureCount;
            card.SetParent(*m_UIGrid);
            card.SetActive(true);
            card.SetLocalPosition(Vec3(0));
            m_UIBattleMainFishInfo[k]->SetInfo((*mine)->BattleLureInfos[k].get(), k);
        } else {
            // Unused cards leave the grid's parent altogether, so they take no place in the
            // carousel.
            card.SetParent(*tfHideSlotRoot);
            card.SetActive(false);
        }
    }
}

void PanelBattleMain::SetTutorialMsg(bool on) { goTutorialMsg->SetActive(on && IsTutorialBattle()); }

// Picks the tutorial or the ordinary arrow pair by the tutorial step, then shows the one arrow
// that leads to the other card. bFirt marks the call from SetInfo, the only one that decides about
// the drag hand.
void PanelBattleMain::SetArrowObj(bool bRight, bool bFirt) {
    const bool tutorial = TutorialManager::CurTutorialStep() == kBattleTutorialStep;
    goTutorialArrowGroup->SetActive(tutorial);
    goArrowGroup->SetActive(!tutorial);
    if (bFirt) {
        // The hand is shown once, in the first battle that offers a second lure; a later battle starts without it.
        const bool hand = tutorial && TutorialManager::GetTutorialLureDrag();
        goTutorialDragHand->SetActive(hand);
        if (hand) TutorialManager::SetTutorialLureDrag();
    }
    const Ref<SceneObject> right = tutorial ? goTutorialArrowRight : goArrowRight;
    const Ref<SceneObject> left = tutorial ? goTutorialArrowLeft : goArrowLeft;
    right->SetActive(bRight);
    left->SetActive(!bRight);
}

// Four arrows share this handler. Only the addresses of the two right ones give true; a click on
// either left arrow gives false.
void PanelBattleMain::OnClickArrow(SceneObject& clicked) {
    m_ScrollView->OnMoveScroll(&clicked == &*goArrowRight || &clicked == &*goTutorialArrowRight);
}

void PanelBattleMain::OnCenter(SceneObject& centred) {
    const Ref<UIBattleMainFishInfo> card = centred.GetComponent<UIBattleMainFishInfo>();
    // The centred object may carry no card component, and then the selection stays as it is.
    if (!card) return;
    SetSelectLureID(card->GetFishID());
    // Card 0 has its neighbour on the right and card 1 on the left, so index 0 shows the right
    // arrow and index 1 the left.
    if (m_ActiveLureCount == kCards) SetArrowObj(card->Index() == 0, false);
}

// The selection changes at once, without waiting for an answer from the server; ReadyFishing
// passes this ID to the cast.
void PanelBattleMain::SetSelectLureID(int LureID) {
    if (m_SelectedLureID == LureID) return;
    // A selection that replaces an earlier one means the player has moved the carousel, so the
    // hand has done its work. The first choice, made while the ID is still -1, keeps it.
    if (m_SelectedLureID >= 0) goTutorialDragHand->SetActive(false);
    m_SelectedLureID = LureID;
    const EquipManager& equip = EquipManager::Instance();
    const bool inUse = equip.MyLureInfo() && equip.MyLureInfo()->ID == LureID;
    // The request goes out only for a lure that the player owns a record of and that is not in use
    // already, so scrolling back to the equipped lure sends nothing.
    if (!inUse && equip.GetLureInfo(LureID)) TackleRequests::Instance().SendUseLureReq(LureID);
}

void PanelBattleMain::SetHookFishInfo(int64_t pid, const CBattleHookFishInfo& info) {
    m_UIBattleTop->SetHookFishInfo(pid, info);
}

void PanelBattleMain::SetFishingStartAndEnd(int64_t pid, EGameAction action) {
    if (action == EGameAction::START_FISHING) m_UIBattleTop->SetStartFishing(pid);
    if (action == EGameAction::END_FISHING) m_UIBattleTop->SetEndFishing(pid);
}

void PanelBattleMain::OnCallbackNotifySendChatEvent(int64_t pid, uint8_t ChatID) {
    m_UIBattleTop->OnNotifySendChat(pid, ChatID);
}

void PanelBattleMain::SetFishDamage(int damage) { m_UIFishing->OnDamageText(damage); }

void PanelBattleMain::OutSingleFishing() { m_UIFishing->OutSingleFishing(); }

void PanelBattleMain::OnGameStart(EErrorCode error) { m_UIFishing->OnGameStart(error); }

void PanelBattleMain::ShowChildren(bool on) {
    goMain->SetActive(on);
    // The three children have different types, so each is cast to Component to fit one list.
    // goMain above is not checked and must be bound.
    for (const Component* child :
         {static_cast<const Component*>(m_UIFishing.Get()), static_cast<const Component*>(m_UIBattleTop.Get()),
          static_cast<const Component*>(m_UIBattleBottom.Get())}) {
        if (child) child->Object().SetActive(on);
    }
}

// Callbacks are single slots taken over at each opening, and OnOut gives back the drag, fight,
// result and start ones.
void PanelBattleMain::OnIn(bool isFirstCall) {
    goEndGameOpponentOutMsg->SetActive(false);
    goEndGameAfterMsg->SetActive(false);
    ShowChildren(true);
    GameController::Instance().m_CallbackFinghtCancel = {this, &PanelBattleMain::FinishFishing};
    InputManager::Instance().SetCallbackChageDragStates({this, &PanelBattleMain::OnChageDragState});
    BattleManager& battle = BattleManager::Instance();
    battle.m_CallbackNotifyResultBattleInfo = {this, &PanelBattleMain::OnCallbackNotifyResultBattleInfo};
    battle.m_CallbackNotifySendChatEvent = {this, &PanelBattleMain::OnCallbackNotifySendChatEvent};
    FishingNews::Instance().SingGameStartDelegateEvent.Assign(this, &PanelBattleMain::OnGameStart);
    m_bFishing = false;
    // Cleared so that a result from an earlier battle cannot open the result screen in this one.
    m_ResultReady = false;
    m_UIFishing->OnIn(isFirstCall);
    m_UIBattleTop->OnIn(isFirstCall);
    m_UIBattleBottom->OnIn(isFirstCall);
    m_UIBattleMainBooster->OnIn(isFirstCall);
}

void PanelBattleMain::OnOut() {
    if (TutorialManager::GetTutorialFirstBattle()) TutorialManager::SetTutorialFirstBattle();
    const Ref<UIPopupPanel> upgrade = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupLureUpgrade");
    // The upgrade popup can be open over the battle; it is closed here so that it does not outlast
    // the screen beneath it.
    if (upgrade->ActiveSelf()) upgrade->OutNow();
    InputManager::Instance().SetCallbackChageDragStates({});
    GameController::Instance().m_CallbackFinghtCancel = {};
    BattleManager::Instance().m_CallbackNotifyResultBattleInfo = {};
    FishingNews::Instance().SingGameStartDelegateEvent.Clear();
    m_UIFishing->OnOut();
    m_UIBattleBottom->OnOut();
    m_UIBattleMainBooster->OnOut();
}

// Only the two ends of a touch matter here: Ready begins a cast, None ends it, and other states
// change nothing on this screen.
void PanelBattleMain::OnChageDragState(DragStates state) {
    if (state == DragStates::None) return ResultFishing();
    if (state == DragStates::Ready) ReadyFishing();
}

// m_bFishing stays true here, so a result that arrives while the landing is shown still waits for
// FinishFishing.
void PanelBattleMain::ResultFishing() {
    SetTutorialMsg(false);
    // The end messages speak of the fish on the line; once it is landed or lost they would cover its card.
    goEndGameOpponentOutMsg->SetActive(false);
    goEndGameAfterMsg->SetActive(false);
    ShowChildren(false);
    m_UIBattleMainBooster->UpdateBooster();
    m_UIBattleBottom->EndSingleGame();
    m_UIBattleTop->UpdateSingleResultMyScore();
}

void PanelBattleMain::ReadyFishing() {
    // The hint is about the cards, which leave with the carousel, and would cover the rival's catch and the fish's bar.
    SetTutorialMsg(false);
    goMain->SetActive(false);
    // The preview booster's popup takes the start answers while it is open; the battle's cast takes them back.
    FishingNews::Instance().SingGameStartDelegateEvent.Assign(this, &PanelBattleMain::OnGameStart);
    // The cast uses the lure chosen by the centred card, so a selection must have been made before
    // the touch becomes Ready.
    m_UIFishing->SetGameInfo(EGameMode::BATTLE, m_SelectedLureID);
    m_UIBattleBottom->StartGame();
    m_bFishing = true;
}

void PanelBattleMain::FinishFishing() {
    SetTutorialMsg(true);
    // Cleared before the result check, so the fight counts as over whether the result opens or the
    // carousel returns.
    m_bFishing = false;
    // A refused result leaves its notice, whose button leads to the lobby, and no result to show.
    if (BattleManager::Instance().IsResult() && m_ResultReady) return ShowResult();
    ShowChildren(true);
    m_UIFishing->FinishFishing();
}

// Other popups are closed first, so the result does not open among them. Its content must already
// be set, which m_ResultReady stands for.
void PanelBattleMain::ShowResult() {
    UIPopupPanelManager::Instance().CloseAll();
    UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelBattleResult>());
}

void PanelBattleMain::OnCallbackNotifyResultBattleInfo(const GS2CProtocol_NotifyResultBattleInfo& info) {
    if (info.ErrorCode != EErrorCode::SUCCESS) {
        UIPopupPanelManager::Instance().SetNoticeError(static_cast<int>(info.ErrorCode), NoticeButtonType::Ok, [this] {
            OutNow();
            PhaseManager::Instance().ChangePhase(CommonDefine::Phase::MainMenu, true);
        });
        return;
    }
    // The result panel is filled at once, even during a fight; false tells it that it opens over
    // the battle, so its OK leads to the lobby.
    PanelRegistry::Instance().Get<PanelBattleResult>()->SetInfo(info, false);
    m_ResultReady = true;
    // Between casts the result opens immediately. During one it waits, and if the opponent has
    // left, the bottom bar is told so in the meantime.
    if (!m_bFishing) return ShowResult();
    if (info.BattleResultInfo && info.BattleResultInfo->IsOpponentLeaveBattle)
        m_UIBattleBottom->SetEndGameOpponentOut();
}

// The request comes from outside this class, so it is masked with m_bFishing: a message asked for
// between casts stays hidden.
void PanelBattleMain::OnEndGameOpponentOutMsg(bool on) { goEndGameOpponentOutMsg->SetActive(on && m_bFishing); }

void PanelBattleMain::OnEndGameAfterMsg(bool on) { goEndGameAfterMsg->SetActive(on && m_bFishing); }
