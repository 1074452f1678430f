#include "lobby/pages/UIBattleMain.h"

#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/Utility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "fishing/screens/battle/PanelVsMatching.h"
#include "lobby/settings/PanelPopupLanguage.h"
#include "protocol/AccountManager.h"
#include "quests/QuestManager.h"
#include "refdata/tables/CReferenceManager.h"

void UIBattleMain::Bind(Binder& bind) { bind(FIELD(BtnBattle), FIELD(lbTrophy), FIELD(lbWinCoin), FIELD(lbRank)); }

void UIBattleMain::OnWake() {
    BtnBattle->OnClick(this, &UIBattleMain::OnClickBattle);
    PanelRegistry::Instance().Get<PanelPopupLanguage>()->onChangeCallback.Add(this, &UIBattleMain::UpdateWinInfo);
}

void UIBattleMain::OnIn(bool) { UpdateWinInfo(); }

void UIBattleMain::OnOut() {}

void UIBattleMain::UpdateWinInfo() {
    const AccountManager& account = AccountManager::Instance();
    lbTrophy->SetText(Utility::GetNumberChange(account.Trophy()));
    const CRefBattleRank* rank = CReferenceManager::Instance().FindRefBattleRank(account.BattleRank());
    if (!rank) return;
    lbRank->SetText(Localize(rank->RankName));
    lbWinCoin->SetText(Utility::GetNumberChange(rank->BattleWinningCoin));
}

void UIBattleMain::OnClickBattle(SceneObject&) {
    const QuestManager& quests = QuestManager::Instance();
    const Ref<PanelVsMatching> matching = PanelRegistry::Instance().Get<PanelVsMatching>();
    if (quests.IsBattleQuest()) {
        matching->SetBattleSearchType(EBattleSearchType::QUEST, quests.BattleQuestID);
    } else {
        matching->SetBattleSearchType(EBattleSearchType::NORMAL, 0);
    }
    UIPopupPanelManager::PlayPopup(matching);
}
