#pragma once

#include <cstdint>

#include "messages/Enums.h"

/// Lets layouts name the quest screens' components.
void RegisterQuestScreens();

namespace QuestScreens {

/// Enters the quest event, a map's for `UNLOCKQUEST`, and opens the quest popup on it once the player is in. An event
/// that is closed, or too late to enter, opens nothing.
void OpenQuestPopup(EEventType type, uint8_t mapID = 0);

}  // namespace QuestScreens
