/*
 * Holds the rows of the battle, matchmaking, computer opponent and league tables as plain data
 * with no behaviour. Rows refer to one another by number and not by pointer; OpponentGroupID, for
 * example, stands both in the matching rules and in the opponent groups. Nothing here checks that
 * such a number has its row. All numbers start at 0, so a value that was never filled in looks the
 * same as a written 0.
 */
#pragma once

#include <cstdint>

#include "refdata/tables/CellText.h"

/// A battle rank with its name and the coins for a win.
struct CRefBattleRank {
    uint8_t BattleRank = 0;
    int32_t RankStartEnd = 0;
    int32_t BattleWinningCoin = 0;
    uint8_t RequirementMap = 0;
    // Unlike the numbers above, a CellText can tell an absent text from one that was given.
    CellText RankName;
};

// Carried for the server; the client only loads them.

struct CRefMatchingGroup {
    int32_t TrophyGroup = 0;
    int32_t TrophyStartEnd = 0;
    int32_t MatchingGroupID1 = 0;
    int32_t MaxTrophy = 0;
    int32_t MatchingGroupID2 = 0;
};

struct CRefMatchingRuleGroup {
    int32_t MatchingGroupID = 0;
    // One byte wide, so it ends at 255, while the OrderID of CRefMatchingOpponentGroup has 32
    // bits.
    uint8_t OrderID = 0;
    uint8_t ConditionType = 0;
    int32_t ConditionValue = 0;
    int32_t OpponentGroupID = 0;
};

struct CRefMatchingOpponentGroup {
    int32_t OpponentGroupID = 0;
    int32_t OrderID = 0;
    uint8_t OpponentType = 0;
    int32_t WaitingTime = 0;
    int32_t OffsetUnder = 0;
    int32_t OffsetOver = 0;
    int32_t TrophyMin = 0;
    int32_t TrophyMax = 0;
    int32_t AIType = 0;
};

struct CRefBattleAIType {
    int32_t AIType = 0;
    int32_t AITrophy = 0;
    int32_t LureLevelChange = 0;
    int32_t EquipLevelChange = 0;
    int32_t LicenceLevelChange = 0;
    uint8_t LureBasePointBonus = 0;
    // Has the same width as CRefBoosterSet::BoosterSet, so the two compare without narrowing.
    uint8_t BoosterSet = 0;
};

struct CRefBoosterSet {
    // A row pairs one set with one booster, so a set of three boosters takes three rows with the
    // same number here.
    uint8_t BoosterSet = 0;
    uint8_t BoosterID = 0;
};

struct CRefDummyAIData {
    int32_t ID = 0;
    CellText Name;
    CellText CountryCode;
    uint8_t ImageGroup = 0;
};

struct CRefAIProfileImageList {
    uint8_t ImageGroup = 0;
    CellText AiProfileImage;
};

struct CRefBattleFishOption {
    uint8_t BattleFishType = 0;
    uint8_t FishGrade = 0;
    int32_t CandidateRate = 0;
};

struct CRefBattleStageGroup {
    uint8_t GroupID = 0;
    uint8_t Stage = 0;
    int32_t Probability = 0;
};

struct CRefTrophyRule {
    int32_t TrophyGapID = 0;
    int32_t GapStartEnd = 0;
    int32_t StrongUserTrophyWin = 0;
    int32_t WeakUserTrophyWin = 0;
};

struct CRefLeagueDivision {
    int32_t ID = 0;
    CellText divisionName;
    int32_t divisionBonusValue = 0;
    CellText divisionAssetID;
    int32_t groupUserCnt = 0;
    int32_t groupPromotionRange = 0;
    int32_t groupDemotionRange = 0;
    int32_t endGroupCreationOffsetMinute = 0;
};

struct CRefLeagueReward {
    int32_t ID = 0;
    int32_t rankStart = 0;
    int32_t rankEnd = 0;
    uint8_t rewardType = 0;
    int32_t rewardKey = 0;
    int32_t rewardAmount = 0;
};
