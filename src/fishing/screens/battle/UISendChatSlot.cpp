/*
 * Turns a choice's object name into a chat id and passes it to the popup when tapped; SetInfo must
 * come before the first tap.
 */
#include "fishing/screens/battle/UISendChatSlot.h"

#include <charconv>

#include "engine/scene/Binder.h"
#include "fishing/screens/battle/UIPopupSendChat.h"

void UISendChatSlot::Bind(Binder& bind) { bind(FIELD(BtnOk)); }

void UISendChatSlot::OnWake() { BtnOk->OnClick(this, &UISendChatSlot::OnClickOk); }

void UISendChatSlot::SetInfo(uint8_t GroupID, UIPopupSendChat& popup) {
    m_pUIPopupChat = popup;
    SetChat(GroupID);
}

void UISendChatSlot::SetChat(uint8_t GroupID) {
    const std::string& name = Object().Name();
    uint8_t parsed = 0;
    // The whole name must be a number that fits a byte: "5" in group 100 gives 105, while "5a" and
    // "300" are refused.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), parsed);
    // A name that is not a number keeps the id it had.
    if (error != std::errc() || end != name.data() + name.size()) return;
    m_btID = static_cast<uint8_t>(parsed + GroupID);
}

void UISendChatSlot::OnClickOk(SceneObject&) { m_pUIPopupChat->SelectSlot(m_btID); }
