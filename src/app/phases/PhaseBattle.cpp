#include "app/phases/PhaseBattle.h"

#include "fishing/BattleManager.h"

void PhaseBattle::OnLeave() {
    BattleManager& battle = BattleManager::Instance();
    battle.m_CallbackStartBattleInfo = nullptr;
    battle.m_CallbackNotifyHookFishInfo = nullptr;
    battle.m_CallbackNotifyGameActionInfo = nullptr;
}
