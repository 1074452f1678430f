#pragma once

#include <cstdint>

#include "refdata/tables/CellText.h"

/// What a quest asks for. Its type says how to read the condition values.
struct CRefQuest {
    int32_t QuestID = 0;
    int32_t QuestType = 0;  ///< EQuestType
    uint8_t GoalType = 0;   ///< EQuestGoalType
    int32_t TargetValue = 0;
    int32_t ConditionValue1 = 0;
    int32_t ConditionValue2 = 0;
    int32_t ConditionValue3 = 0;
    int32_t QuestPoint = 0;
};

/// The texts and conditions of a kind of quest. A version bound of "-1" is no bound.
struct CRefQuestType {
    int32_t QuestType = 0;
    CellText QuestDesc;
    CellText BundleVersionMiniOS;
    CellText BundleVersionMaxiOS;
    CellText BundleVersionMinAOS;
    CellText BundleVersionMaxAOS;
    uint8_t DisplaceType = 0;
    uint8_t ConditionType1 = 0;
    uint8_t ConditionType2 = 0;
    uint8_t ConditionType3 = 0;
};

/// One tab of a quest season's page, in file order.
struct CRefQuestGroupList {
    int32_t GroupID = 0;
    uint8_t QuestType = 0;  ///< EQuestCategory
    int32_t QuestGroup = 0;
    int32_t OrderID = 0;
    CellText QuestName;
    int32_t DailyQuestStartDay = 0;
};

/// One quest of a season tab.
struct CRefSeasonQuestGroup {
    int32_t GroupID = 0;
    int32_t OrderID = 0;
    int32_t QuestID = 0;
};

/// One quest of a daily tab.
struct CRefDailyQuestListGroup {
    int32_t GroupID = 0;
    int32_t OrderID = 0;
    int32_t QuestID = 0;
};

/// The normal quest event: one row per season and season group.
struct CRefQuestSeason {
    int32_t SeasonID = 0;
    int32_t GroupID = 0;
    int32_t DivisionMapMin = 0;
    int32_t QuestRankingRewardID = 0;
    int32_t QuestPointSumRewardID = 0;
    CellText SeasonName;
    int32_t QuestGroupList = 0;
    uint8_t RankingOnOff = 0;
    int32_t OfferGroupID = 0;
};

/// The weekly quest event: one row per season and season group.
struct CRefWeeklyQuestSeason {
    int32_t SeasonID = 0;
    int32_t GroupID = 0;
    int32_t DivisionMapMin = 0;
    int32_t QuestGroupList = 0;
    int32_t QuestRankingRewardID = 0;
    int32_t QuestPointSumRewardID = 0;
    CellText SeasonName;
    uint8_t RankingOnOff = 0;
};

/// The quest event that comes with unlocking the map `SeasonID`.
struct CRefUnlockQuestSeasonInfo {
    int32_t SeasonID = 0;
    int32_t QuestGroupList = 0;
    int32_t QuestPointSumRewardID = 0;
    CellText SeasonName;
    int32_t ProductID = 0;
};

/// A milestone of a quest season.
struct CRefQuestPointSumReward {
    int32_t GroupID = 0;
    int32_t OrderID = 0;
    int32_t QuestPointSumGoal = 0;
    int32_t PackageID = 0;
};

/// The reward of a band of ranks in a quest season.
struct CRefQuestRankingReward {
    int32_t GroupID = 0;
    int32_t RankStart = 0;
    int32_t RankEnd = 0;
    uint8_t ItemType = 0;
    int32_t ItemKey = 0;
    int32_t ItemAmount = 0;
};

/// The shop offer of one day of a quest season, by VIP group.
struct CRefQuestOfferGroup {
    int32_t ID = 0;
    uint8_t SalesDay = 0;
    int32_t ProductID = 0;
    uint8_t VIP1 = 0;
    uint8_t VIP2 = 0;
    uint8_t VIP3 = 0;
};

/// One quest of a tutorial step.
struct CRefTutorialQuestGroup {
    int32_t GroupID = 0;
    int32_t OrderID = 0;
    int32_t QuestID = 0;
};

/// A pack that the tutorial gives.
struct CRefTutorialPack {
    int32_t PackID = 0;
    CellText PackName;
    CellText AssetID;
    int32_t GuaranteedFishGroupID = 0;
    int32_t EquipGroupID = 0;
    int32_t CoinGroupID = 0;
    int32_t GoldbarGroupID = 0;
    int32_t BoosterGroupID = 0;
    CellText ToolDisplayName;
};

// Carried for the server; the client only loads them.

struct CRefQuestPointRankingDivision {
    uint8_t ID = 0;
    int32_t StartLevel = 0;
    int32_t EndLevel = 0;
    int32_t MinTrophy = 0;
    int32_t MaxTrophy = 0;
    int32_t MemberCnt = 0;
};

struct CRefWeeklyQuestPointRankingDivision {
    uint8_t ID = 0;
    int32_t StartLevel = 0;
    int32_t EndLevel = 0;
    int32_t MinTrophy = 0;
    int32_t MaxTrophy = 0;
    int32_t MemberCnt = 0;
};

struct CRefUnlockQuestPointRankingDivision {
    uint8_t ID = 0;
    int32_t StartLevel = 0;
    int32_t EndLevel = 0;
    int32_t MinTrophy = 0;
    int32_t MaxTrophy = 0;
    int32_t MemberCnt = 0;
};

struct CRefUnlockQuestRankingPreset {
    int32_t GroupID = 0;
    CellText Name;
    int32_t Rank = 0;
    int32_t QuestPoint = 0;
};

struct CRefUnlockQuestRankingPresetID {
    int32_t ID = 0;
    CellText Name;
    int32_t Rank = 0;
    int32_t QuestPoint = 0;
};

struct CRefTutorialGuide {
    int32_t Step = 0;
    CellText BundleVersionMin;
    CellText BundleVersionMax;
    int32_t TutorialQuestGroupID = 0;
};
