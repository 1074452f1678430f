/*
 * Connects the battle manager to the match screen while the phase is active. OnEnter installs
 * three callbacks that pass the match details, hooked fish and player actions to the screen, and
 * OnLeave removes them. The subscription to landed fish is made once in OnInit and is not tied to
 * entering or leaving.
 */
#include "app/phases/PhaseBattle.h"

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "fishing/BattleManager.h"
#include "fishing/GameController.h"
#include "fishing/screens/battle/PanelBattleMain.h"

namespace {

// The panel is looked up at each call, so no callback holds on to it.
Ref<PanelBattleMain> Screen() { return PanelRegistry::Instance().Get<PanelBattleMain>(); }

}  // namespace

void PhaseBattle::OnInit() {
    // The player's own landed fish reaches the scores here; the opponent's come as notices.
    GameController::Instance().BattleFishLanded.Add(
        this, [](int fish, int point) { BattleManager::Instance().SetSingleResult(fish, point); });
}

void PhaseBattle::OnEnter() {
    BattleManager& battle = BattleManager::Instance();
    battle.m_CallbackStartBattleInfo = {this,
                                        [](uint8_t mapID, DateTime endTime, const BattleManager::PlayerList& players) {
                                            const Ref<PanelBattleMain> screen = Screen();
                                            // The details are set before the popup plays, and a
                                            // screen that is already active only gets the new
                                            // details.
                                            screen->SetInfo(mapID, endTime, players);
                                            if (!screen->ActiveSelf()) UIPopupPanelManager::PlayPopup(screen);
                                        }};
    battle.m_CallbackNotifyHookFishInfo = {
        this, [](int64_t pid, const CBattleHookFishInfo& info) { Screen()->SetHookFishInfo(pid, info); }};
    battle.m_CallbackNotifyGameActionInfo = {
        this, [](int64_t pid, EGameAction action) { Screen()->SetFishingStartAndEnd(pid, action); }};
}

void PhaseBattle::OnLeave() {
    // A callback added in OnEnter needs its reset here, or it would still reach the screen after
    // the phase has ended.
    BattleManager& battle = BattleManager::Instance();
    battle.m_CallbackStartBattleInfo = nullptr;
    battle.m_CallbackNotifyHookFishInfo = nullptr;
    battle.m_CallbackNotifyGameActionInfo = nullptr;
}
