#pragma once

#include "base/Event.h"
#include "messages/Enums.h"

/// News of the quests. `FishingNetwork` raises them; a screen that listens includes only this header.
struct QuestNews {
    static QuestNews& Instance();

    Event<EEventType> ResetDailyEventDelegateEvent;
    Event<> OnQuestProgressDelegateEvent;
};
