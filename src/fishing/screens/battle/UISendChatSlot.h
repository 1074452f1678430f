#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class UIPopupSendChat;

/// One choice of the quick chat. Its id comes from its object's name: an emoticon's number, or 100 plus a phrase's.
class UISendChatSlot final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Group 0 for the emoticons, 100 for the phrases.
    void SetInfo(uint8_t GroupID, UIPopupSendChat& popup);
    uint8_t ChatID() const { return m_btID; }

private:
    void OnWake() override;
    void OnClickOk(SceneObject&);
    /// The id from the object's name, in the group.
    void SetChat(uint8_t GroupID);

    Ref<SceneObject> BtnOk;
    uint8_t m_btID = 0;
    Ref<UIPopupSendChat> m_pUIPopupChat;
};
