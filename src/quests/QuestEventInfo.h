#pragma once

#include "common/Cooldown.h"
#include "common/Ranking.h"
#include "messages/QuestMessages.h"
#include "messages/RankingMessages.h"
#include "quests/MileStones.h"

/// Quests as the server sent them; an element may be absent.
using QuestList = RecordList<CPlayerQuest>;

/// One quest event, as the server reports it.
struct QuestEventInfo {
    bool IsOpen() const { return SeasonState == ESeasonState::RUNNING && EndTime > ServerNow(); }

    ESeasonState SeasonState = ESeasonState::NONE;
    int SeasonID = 0;
    int SeasonGroupID = 0;
    DateTime StartTime;
    DateTime EndTime;
    int QuestPoint = 0;
    MileStones ReceivedMileStoneReward;
    EEventType EventType = EEventType::NONE;
    QuestList SeasonQuestList;
};

/// The normal or the weekly event: a season that also has daily quests and a ranking.
struct DailyEventInfo : QuestEventInfo {
    bool IsRankingOn = false;
    /// The player has not entered this season yet.
    bool IsNewSeason = false;
    /// The daily quests were reset, and the quest page has not shown that yet.
    bool IsDailyQuestChanged = false;
    DateTime DailyEndTime;
    /// The number of the present day.
    int DailyQuestStartDay = 0;
    OrderedMap<int32_t, QuestList> dicDailyQuest;

    /// A header has come since the login.
    bool announced = false;
    Ranking<CQuestRankingRecordInfo> ranking;
    Cooldown rankResetTime;
    Cooldown myRankResetTime;
};

/// The quests that come with unlocking a map.
struct UnlockEventInfo : QuestEventInfo {
    int MapID = 0;
};

/// A quest as it was before it advanced to `ChangeValue`.
struct ProgressInfo : CPlayerQuest {
    uint8_t MapID = 0;
    int ChangeValue = 0;
};

/// The milestone rewards of a season that is over, which wait to be claimed.
struct PrevSeasonReward {
    /// From a milestone's goal to its reward.
    OrderedMap<int32_t, int32_t> RewardInfos;
    EEventType eventType = EEventType::NONE;
    /// For an unlock event, the map.
    int seasonID = 0;
    int groupID = 0;
};
