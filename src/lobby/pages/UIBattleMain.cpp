/*
 * Fills the battle page from the account, the battle rank table and the pack manager, and opens
 * the matching for a quest battle or a normal one. OnIn hooks the pack manager's two callbacks and
 * draws everything once; after that a pack change redraws its own part until OnOut drops the
 * callbacks. A change of language refreshes the win info through a handler attached in OnWake.
 */
#include "lobby/pages/UIBattleMain.h"

#include <algorithm>

#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/Utility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "fishing/screens/battle/PanelVsMatching.h"
#include "lobby/PanelBottom.h"
#include "lobby/settings/PanelPopupLanguage.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"
#include "quests/QuestManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "shop/PackManager.h"
#include "shop/screens/packs/UIFlagPackSlot.h"
#include "shop/screens/packs/UIWinPackSlot.h"

void UIBattleMain::Bind(Binder& bind) {
    bind(FIELD(BtnBattle), FIELD(lbTrophy), FIELD(lbWinCoin), FIELD(lbRank));
    bind(FIELD(WinPackSlots), FIELD(FlagPackSlot));
}

void UIBattleMain::OnWake() {
    BtnBattle->OnClick(this, &UIBattleMain::OnClickBattle);
    // The rank's name is translated when it is written, so it has to be written again after a
    // language change.
    PanelRegistry::Instance().Get<PanelPopupLanguage>()->onChangeCallback.Add(this, &UIBattleMain::UpdateWinInfo);
}

void UIBattleMain::OnIn(bool) {
    PackManager& packs = PackManager::Instance();
    // The callback's argument is ignored and all the slots are redrawn, because one pack's unlock
    // affects how the others are shown.
    packs.CallbackUpdateWinningPackInfo = {this, [this](const auto&) { UpdateWinningPackInfo(); }};
    packs.CallbackUpdateFlagPackInfo = {this, &UIBattleMain::UpdateFlagPackInfo};
    // Changes made while the page was away reached no callback here, so the page draws the current
    // state itself.
    UpdateFlagPackInfo();
    UpdateWinningPackInfo();
    UpdateWinInfo();
}

void UIBattleMain::OnOut() {
    PackManager& packs = PackManager::Instance();
    packs.CallbackUpdateWinningPackInfo = nullptr;
    packs.CallbackUpdateFlagPackInfo = nullptr;
}

void UIBattleMain::UpdateWinInfo() {
    const AccountManager& account = AccountManager::Instance();
    lbTrophy->SetText(Utility::GetNumberChange(account.Trophy()));
    const CRefBattleRank* rank = CReferenceManager::Instance().FindRefBattleRank(account.BattleRank());
    // An unknown rank keeps the former name and coins, though the trophies above are already new.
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
        // The matching panel is shared between battles, so a normal one must overwrite the type
        // and id that a quest may have left there.
        matching->SetBattleSearchType(EBattleSearchType::NORMAL, 0);
    }
    UIPopupPanelManager::PlayPopup(matching);
}

void UIBattleMain::UpdateWinningPackInfo() {
    const auto& slots = PackManager::Instance().ListWinningPackInfos();
    // The list and the layout may differ in length. With three packs and four slots, the fourth
    // slot gets null below; packs beyond the last slot are not shown.
    const size_t shown = std::min(slots.size(), WinPackSlots.size());
    // A pack whose unlock runs keeps the others from starting theirs.
    const bool isUnlocking =
        std::any_of(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(shown), [](const auto& slot) {
            // An empty slot, a pack without an open time and a pack whose time has passed do not
            // count as unlocking. The comparison uses the server's time, not the device's.
            return slot && slot->OpenTime && *slot->OpenTime > CNetworkManager::Instance().ServerTime();
        });
    for (size_t index = 0; index < WinPackSlots.size(); ++index)
        WinPackSlots[index]->SetInfo(index < shown ? slots[index].get() : nullptr, isUnlocking);
    // An unlock started or a pack opened here changes what the battle tab's dot says.
    if (const Ref<PanelBottom> bottom = PanelRegistry::Instance().Find<PanelBottom>()) bottom->UpdateBattleAlert();
}

void UIBattleMain::UpdateFlagPackInfo() { FlagPackSlot->SetInfo(&PackManager::Instance().FlagPackInfo()); }

void UIBattleMain::UpdateTutorialFlagPackName() { FlagPackSlot->SetTutorialPackName(); }
