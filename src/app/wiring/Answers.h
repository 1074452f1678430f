#pragma once

#include "base/Callback.h"
#include "base/World.h"
#include "messages/ErrorCode.h"
#include "protocol/PlayerPrompts.h"

/// Hands a message to the method of the manager that owns it.
template <class Manager, class Record>
Callback<const Record&> To(void (Manager::*method)(const Record&)) {
    return {&Manager::Instance(), method};
}

/// Shows the common notice for an answer's error code; true on success.
inline bool Succeeded(EErrorCode code) {
    if (code != EErrorCode::SUCCESS) Service<PlayerPrompts>().ShowError(code, nullptr);
    return code == EErrorCode::SUCCESS;
}
