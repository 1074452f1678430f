#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

class Sprite;

/// The quick chat's choices over the battle screen's bottom bar: emoticons and preset phrases, a limited number a
/// battle. Shown and hidden as an object of the bar, not as a popup.
class UIPopupSendChat final : public Component {
public:
    static constexpr Color clrLimitChat = Color::FromBytes(42, 42, 42);

    void Bind(Binder& bind) override;

    /// A new battle: nothing sent yet, the choices numbered from their names.
    void OnIn(bool isFirstCall);
    /// The chat button: opens the choices while messages are left.
    void Show();
    void SelectSlot(uint8_t btID);
    bool IsBattleChatLimit() const;
    /// The bar's chat button, tinted once the limit is reached.
    void SetChatButton(Ref<Sprite> button) { spChat = std::move(button); }
    int ChatCount() const { return m_ChatCount; }

private:
    void OnWake() override;
    void OnClickCancel(SceneObject&) { SetActive(false); }

    Ref<SceneObject> BtnCancel, goRootEmoticon, goRootText;
    Ref<Sprite> spChat;
    int m_ChatCount = 0;
};
