#pragma once

#include "base/Callback.h"
#include "messages/Enums.h"

/// A tap on the rush's or the masters' button of the lobby: it claims a waiting ranking reward where the event lets
/// the button do so, does nothing while the client joins a new season by itself, and else opens the event's popup,
/// after `beforeOpening`.
void OnTapEventButton(EEventType eventType, const Callback<>& beforeOpening = {});
