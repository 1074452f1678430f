/*
 * Passes each chat message to the bubble of the side that sent it, and resets both on entry.
 */
#include "fishing/screens/battle/UIPopupRevChat.h"

#include "engine/scene/Binder.h"
#include "fishing/screens/battle/UIRevChatSlot.h"
#include "protocol/AccountManager.h"

void UIPopupRevChat::Bind(Binder& bind) { bind(FIELD(m_UIRevChatSlot)); }

void UIPopupRevChat::OnIn(bool isFirstCall) {
    for (const Ref<UIRevChatSlot>& slot : m_UIRevChatSlot) slot->OnIn(isFirstCall);
}

void UIPopupRevChat::OnNotifySendChat(int64_t pid, uint8_t ChatID) {
    // Any pid but the account's own counts as the opponent's.
    const size_t side = pid == AccountManager::Instance().PID() ? 0 : 1;
    if (side < m_UIRevChatSlot.size()) m_UIRevChatSlot[side]->OnNotifySendChat(ChatID);
}
