#pragma once

#include "protocol/PlayerPrompts.h"

/// Shows what the exchange with the server asks for through the popup manager: the blocker, notices and the sign.
class PopupPrompts final : public PlayerPrompts {
public:
    void Block() override;
    void BlockAndDarken(float timeLimit, float darkAfter) override;
    void Unblock() override;
    void ShowError(EErrorCode code, Callback<> onOk) override;
    void ShowDisconnected(Callback<> onOk) override;
    bool IsDisconnectedShown() const override;
    void ShowReconnecting(bool visible) override;
};
