#pragma once

#include "base/World.h"
#include "messages/ErrorCode.h"
#include "protocol/PlayerPrompts.h"

/// Shows the common notice for an answer's error code; true on success.
inline bool Succeeded(EErrorCode code) {
    if (code != EErrorCode::SUCCESS) Service<PlayerPrompts>().ShowError(code, nullptr);
    return code == EErrorCode::SUCCESS;
}
