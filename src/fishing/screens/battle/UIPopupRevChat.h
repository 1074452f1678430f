#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class UIRevChatSlot;

/// The two speech bubbles of the score board: [0] the player's, [1] the opponent's.
class UIPopupRevChat final : public Component {
public:
    void Bind(Binder& bind) override;

    void OnIn(bool isFirstCall);
    void OnNotifySendChat(int64_t pid, uint8_t ChatID);

private:
    Refs<UIRevChatSlot> m_UIRevChatSlot;
};
