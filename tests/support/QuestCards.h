#pragma once

#include "quests/QuestEventInfo.h"

/// The progress card of a daily count quest that a catch moved on by two, as the server announces it.
inline ProgressInfo DailyCountCard() {
    ProgressInfo card;
    card.QuestID = 1011;
    card.EventType = EEventType::NORMALQUEST;
    card.Category = EQuestCategory::DAILY;
    card.GoalType = EQuestGoalType::NORMAL;
    card.Value = 1;
    card.ChangeValue = 2;
    return card;
}
