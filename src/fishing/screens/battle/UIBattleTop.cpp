/*
 * Spreads the battle's events over the two sides of the top bar. Each event carries a player ID,
 * which is compared with the account's own to choose the side; profile cards, score columns and
 * fishing markers share the same two indices. A new score touches both columns, since one side's
 * points also change the other's standing. The points are read from BattleManager, which must have
 * recorded them first.
 */
#include "fishing/screens/battle/UIBattleTop.h"

#include "engine/scene/Binder.h"
#include "fishing/BattleManager.h"
#include "fishing/screens/battle/UIBattleFishSlot.h"
#include "fishing/screens/battle/UIPopupRevChat.h"
#include "fishing/screens/battle/UITakeFish.h"
#include "messages/BattleMessages.h"
#include "protocol/AccountManager.h"
#include "views/profile/UIProfileSlot.h"

namespace {

constexpr size_t kMine = 0;
constexpr size_t kOpponent = 1;

// Any ID other than the account's own counts as the opponent's.
bool IsMine(int64_t pid) { return pid == AccountManager::Instance().PID(); }

}  // namespace

void UIBattleTop::Bind(Binder& bind) {
    bind(FIELD(m_UIProfileSlot), FIELD(m_UIBattleFishSlot), FIELD(m_UITakeFish), FIELD(m_UIPopupRevChat),
         FIELD(goFishing));
}

Ref<UIBattleFishSlot> UIBattleTop::Column(bool mine) const {
    const size_t side = mine ? kMine : kOpponent;
    return side < m_UIBattleFishSlot.size() ? m_UIBattleFishSlot[side] : Ref<UIBattleFishSlot>();
}

void UIBattleTop::OnIn(bool isFirstCall) {
    m_UIPopupRevChat->OnIn(isFirstCall);
    // A marker left on by an earlier battle would show a player fishing before the first cast.
    for (const Ref<SceneObject>& marker : goFishing) marker->SetActive(false);
}

void UIBattleTop::SetInfo(const RecordList<CBattlePlayerInfo>& players) {
    for (const auto& player : players) {
        // Without a profile there is no ID to choose a side by, so the entry is skipped.
        if (!player || !player->BattleProfileInfo) continue;
        const bool mine = IsMine(player->BattleProfileInfo->PID);
        // The side follows from the ID, so the order of the players in the list does not matter.
        const size_t side = mine ? kMine : kOpponent;
        if (side < m_UIProfileSlot.size()) m_UIProfileSlot[side]->SetInfo(player->BattleProfileInfo.get());
        Column(mine)->SetInfo(mine, player->BattlePointInfos, player->BattleLureInfos);
    }
    m_UITakeFish->OnShow(false);
}

void UIBattleTop::SetMarker(int64_t pid, bool on) {
    const size_t side = IsMine(pid) ? kMine : kOpponent;
    // A layout without a marker for this side simply shows none.
    if (side < goFishing.size()) goFishing[side]->SetActive(on);
}

void UIBattleTop::SetStartFishing(int64_t pid) { SetMarker(pid, true); }

void UIBattleTop::SetEndFishing(int64_t pid) { SetMarker(pid, false); }

void UIBattleTop::SetHookFishInfo(int64_t pid, const CBattleHookFishInfo& info) {
    // Only the opponent's catch is announced here; the player's own score arrives through
    // UpdateSingleResultMyScore.
    if (IsMine(pid)) return;
    m_UITakeFish->SetInfo(info);
    m_UITakeFish->OnShow(true);
    UpdatePoint(false, info.FishID);
}

void UIBattleTop::UpdatePoint(bool bMine, int fish) {
    const int point = BattleManager::Instance().GetFishPoint(bMine, fish);
    // No points means nothing to show yet, so both columns stay as they are.
    if (point <= 0) return;
    Column(bMine)->UpdatePoint(fish, point);
    // If the player reaches 40 against 30, the call above rewrites the player's row and total, and
    // this one only marks the opponent's 30 as behind.
    Column(!bMine)->UpdateWinState(fish);
}

void UIBattleTop::UpdateSingleResultMyScore() { UpdatePoint(true, BattleManager::Instance().SingleResultFishID()); }

void UIBattleTop::OnNotifySendChat(int64_t pid, uint8_t ChatID) { m_UIPopupRevChat->OnNotifySendChat(pid, ChatID); }
