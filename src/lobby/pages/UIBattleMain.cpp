#include "lobby/pages/UIBattleMain.h"

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"

void UIBattleMain::Bind(Binder& bind) { bind(FIELD(BtnBattle), FIELD(lbTrophy), FIELD(lbWinCoin), FIELD(lbRank)); }

void UIBattleMain::OnIn(bool) {}

void UIBattleMain::OnOut() {}
