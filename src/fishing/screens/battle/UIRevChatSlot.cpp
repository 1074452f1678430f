/*
 * Shows one message in a bubble, as an emoticon sprite or a phrase copied from a preset label, and
 * hides it again after a delay.
 */
#include "fishing/screens/battle/UIRevChatSlot.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"

void UIRevChatSlot::Bind(Binder& bind) {
    bind(FIELD(lbChat), FIELD(goChatEmoticon), FIELD(goChatText), FIELD(spChatEmoticon), FIELD(lbChatText),
         FIELD(soundChat), METHOD(InitEmoticon));
}

void UIRevChatSlot::OnIn(bool) { InitEmoticon(); }

std::string UIRevChatSlot::EmoticonSprite(uint8_t nID) { return fmt::format("ChattingEmoticon{:02}", nID); }

void UIRevChatSlot::OnNotifySendChat(uint8_t nID) {
    const bool phrase = nID >= kPhraseBase;
    goChatEmoticon->SetActive(!phrase);
    goChatText->SetActive(phrase);
    if (phrase) {
        // Ids beyond the phrases open the bubble with what it last said.
        const size_t index = static_cast<size_t>(nID - kFirstPhrase);
        // Id 103 takes lbChat[2]. Id 100 counts as a phrase but lies below the first one, so it
        // sets no text.
        if (nID >= kFirstPhrase && index < lbChat.size()) lbChatText->SetText(lbChat[index]->Text());
    } else {
        spChatEmoticon->SetSpriteName(EmoticonSprite(nID));
    }
    AudioManager::Instance().PlayAudioClip(soundChat);
    // Drops the hide still pending from an earlier message: a second one at 2 seconds then stays
    // until 5, not 3.
    CancelInvoke("InitEmoticon");
    Invoke(METHOD(InitEmoticon), kShowSeconds);
}

void UIRevChatSlot::InitEmoticon() {
    goChatEmoticon->SetActive(false);
    goChatText->SetActive(false);
}
