#pragma once

#include "base/Callback.h"
#include "messages/ErrorCode.h"

/// How the exchange with the server holds back the player's input and tells of failures. The popups provide it.
class PlayerPrompts {
public:
    virtual ~PlayerPrompts() = default;

    /// Blocks input, with nothing to see, until `Unblock`.
    virtual void Block() = 0;
    /// Blocks input and darkens the screen after `darkAfter` seconds. A `timeLimit` of 0 means none.
    virtual void BlockAndDarken(float timeLimit, float darkAfter) = 0;
    virtual void Unblock() = 0;

    virtual void ShowError(EErrorCode code, Callback<> onOk) = 0;
    /// Silences the game and says that the connection is lost.
    virtual void ShowDisconnected(Callback<> onOk) = 0;
    /// Whether that notice is up.
    virtual bool IsDisconnectedShown() const = 0;
    virtual void ShowReconnecting(bool visible) = 0;
};
