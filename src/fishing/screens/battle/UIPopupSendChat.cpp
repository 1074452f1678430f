/*
 * Sends the player's quick chat, up to a configured number of messages a battle. OnIn clears the
 * count and gives the slots under both roots their id group and this popup. A tapped slot calls
 * SelectSlot, which counts and sends the message and closes the choices, and Show stays shut once
 * the limit is reached.
 */
#include "fishing/screens/battle/UIPopupSendChat.h"

#include "core/popups/PanelRegistry.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Sprite.h"
#include "fishing/BattleManager.h"
#include "fishing/screens/battle/PanelBattleMain.h"
#include "fishing/screens/battle/UISendChatSlot.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"

namespace {
constexpr uint8_t kEmoticons = 0;
constexpr uint8_t kPhrases = 100;
}  // namespace

void UIPopupSendChat::Bind(Binder& bind) {
    bind(FIELD(BtnCancel), FIELD(goRootEmoticon), FIELD(goRootText), FIELD(spChat));
}

void UIPopupSendChat::OnWake() { BtnCancel->OnClick(this, &UIPopupSendChat::OnClickCancel); }

void UIPopupSendChat::OnIn(bool) {
    spChat->SetColor(Color{});
    SetActive(false);
    m_ChatCount = 0;
    for (const auto& [root, group] : {std::pair{goRootEmoticon, kEmoticons}, {goRootText, kPhrases}}) {
        if (!root) continue;
        for (const Ref<UISendChatSlot>& slot : root->GetComponentsInChildren<UISendChatSlot>())
            slot->SetInfo(group, *this);
    }
}

bool UIPopupSendChat::IsBattleChatLimit() const {
    return m_ChatCount >= DataManager::Instance().GetCommonConfig<int>("BattleChatLimit");
}

void UIPopupSendChat::Show() {
    if (!IsBattleChatLimit()) SetActive(true);
}

void UIPopupSendChat::SelectSlot(uint8_t btID) {
    // Counted before the tint is chosen, so the last allowed message already darkens the button:
    // with a limit of 3, the third makes 3 >= 3 true.
    ++m_ChatCount;
    const int64_t pid = AccountManager::Instance().PID();
    BattleManager::Instance().SendNotifySendChatReq(pid, btID);
    // The player's own bubble shows at once; the server does not send the message back.
    PanelRegistry::Instance().Get<PanelBattleMain>()->OnCallbackNotifySendChatEvent(pid, btID);
    spChat->SetColor(IsBattleChatLimit() ? clrLimitChat : Color{});
    SetActive(false);
}
