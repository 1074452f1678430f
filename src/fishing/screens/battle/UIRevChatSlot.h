#pragma once

#include <cstdint>

#include "core/audio/AudioManager.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

/// One player's speech bubble on the score board: an emoticon or one of the reader's own preset phrases, for three
/// seconds after the latest message.
class UIRevChatSlot final : public Component {
public:
    static constexpr float kShowSeconds = 3.0f;
    static constexpr uint8_t kFirstPhrase = 101;
    static constexpr uint8_t kPhraseBase = 100;

    void Bind(Binder& bind) override;

    void OnIn(bool isFirstCall);
    void OnNotifySendChat(uint8_t nID);
    void InitEmoticon();

    /// The sprite of an emoticon id, with two digits.
    static std::string EmoticonSprite(uint8_t nID);

private:
    Refs<Label> lbChat;
    Ref<SceneObject> goChatEmoticon, goChatText;
    Ref<Sprite> spChatEmoticon;
    Ref<Label> lbChatText;
    AudioManager::Clip soundChat;
};
