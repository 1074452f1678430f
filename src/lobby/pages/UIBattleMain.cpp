#include "lobby/pages/UIBattleMain.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "protocol/CNetworkManager.h"
#include "shop/PackManager.h"
#include "shop/screens/packs/UIFlagPackSlot.h"
#include "shop/screens/packs/UIWinPackSlot.h"

void UIBattleMain::Bind(Binder& bind) {
    bind(FIELD(BtnBattle), FIELD(lbTrophy), FIELD(lbWinCoin), FIELD(lbRank));
    bind(FIELD(WinPackSlots), FIELD(FlagPackSlot));
}

void UIBattleMain::OnIn(bool) {
    PackManager& packs = PackManager::Instance();
    packs.CallbackUpdateWinningPackInfo = {this, [this](const auto&) { UpdateWinningPackInfo(); }};
    packs.CallbackUpdateFlagPackInfo = {this, &UIBattleMain::UpdateFlagPackInfo};
    UpdateWinningPackInfo();
    UpdateFlagPackInfo();
}

void UIBattleMain::OnOut() {
    PackManager& packs = PackManager::Instance();
    packs.CallbackUpdateWinningPackInfo = nullptr;
    packs.CallbackUpdateFlagPackInfo = nullptr;
}

void UIBattleMain::UpdateWinningPackInfo() {
    const auto& slots = PackManager::Instance().ListWinningPackInfos();
    const size_t shown = std::min(slots.size(), WinPackSlots.size());
    // A pack whose unlock runs keeps the others from starting theirs.
    const bool isUnlocking =
        std::any_of(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(shown), [](const auto& slot) {
            return slot && slot->OpenTime && *slot->OpenTime > CNetworkManager::Instance().ServerTime();
        });
    for (size_t index = 0; index < WinPackSlots.size(); ++index)
        WinPackSlots[index]->SetInfo(index < shown ? slots[index].get() : nullptr, isUnlocking);
}

void UIBattleMain::UpdateFlagPackInfo() { FlagPackSlot->SetInfo(&PackManager::Instance().FlagPackInfo()); }

void UIBattleMain::UpdateTutorialFlagPackName() { FlagPackSlot->SetTutorialPackName(); }
