#pragma once

#include <boost/describe/class.hpp>

#include "refdata/tables/Rows.h"

// The columns of each table in the order of its cells. They stand apart from the rows, which most of the game
// includes, because only the table schemas need them.

BOOST_DESCRIBE_STRUCT(CRefABTestConfig, (), (ID, DefaultGroup))
BOOST_DESCRIBE_STRUCT(CRefAIProfileImageList, (), (ImageGroup, AiProfileImage))
BOOST_DESCRIBE_STRUCT(CRefAddOn, (), (AddOnID, AddOnDescription, AddOnMin, AddOnMax))
BOOST_DESCRIBE_STRUCT(CRefAddOnDrawCostGroup, (), (AddOnID, CostType, PurchaseCost, GroupPurchaseCost))
BOOST_DESCRIBE_STRUCT(CRefAddOnDrawPriorityGroup, (), (AddOnID, Probability, RedrawGroupMin, RedrawGroupMax))
BOOST_DESCRIBE_STRUCT(CRefAddOnFishDrawGroup, (), (FishGrade, Probability))
BOOST_DESCRIBE_STRUCT(CRefBattleAIType, (),
                      (AIType, AITrophy, LureLevelChange, EquipLevelChange, LicenceLevelChange, LureBasePointBonus,
                       BoosterSet))
BOOST_DESCRIBE_STRUCT(CRefBattleFishOption, (), (BattleFishType, FishGrade, CandidateRate))
BOOST_DESCRIBE_STRUCT(CRefBattleRank, (), (BattleRank, RankStartEnd, BattleWinningCoin, RequirementMap, RankName))
BOOST_DESCRIBE_STRUCT(CRefBattleStageGroup, (), (GroupID, Stage, Probability))
BOOST_DESCRIBE_STRUCT(CRefBoosterItem, (),
                      (ID, Name, Description, AssetID, EffectValue, EffectValue2, UnlockLevel, OrderID))
BOOST_DESCRIBE_STRUCT(CRefBoosterSet, (), (BoosterSet, BoosterID))
BOOST_DESCRIBE_STRUCT(CRefCoinVariationGroup, (), (GroupID, MapID, ChestCoinGroupID, DisplayValue))
BOOST_DESCRIBE_STRUCT(CRefCommonConfig, (), (Name, Value))
BOOST_DESCRIBE_STRUCT(CRefCuration, (), (ID, CoinPrice, GoldbarPrice, NewFishMultiplier, Amount))
BOOST_DESCRIBE_STRUCT(CRefDailyOfferGroup, (), (GroupID, MapID, PaidProductID, FreeProductID))
BOOST_DESCRIBE_STRUCT(CRefDailyOfferOrder, (), (OrderID, GroupID))
BOOST_DESCRIBE_STRUCT(CRefDailyQuestListGroup, (), (GroupID, OrderID, QuestID))
BOOST_DESCRIBE_STRUCT(CRefDummyAIData, (), (ID, Name, CountryCode, ImageGroup))
BOOST_DESCRIBE_STRUCT(CRefEquip, (), (ID, AssetID, Name, EuipLevelUpGroupID, MapID))
BOOST_DESCRIBE_STRUCT(CRefEquipLevelUpGroup, (),
                      (EuipLevelUpGroupID, Level, NeedSameEquipAmount, DamageMin, DamageMax, AtackSpeedBonus, AddOnID))
BOOST_DESCRIBE_STRUCT(CRefEventOffer, (), (ID, EventType, SeasonID, GroupID, ProductID1, ProductID2, SalesDay))
BOOST_DESCRIBE_STRUCT(CRefEventPack, (), (ID, EventType, SeasonID, GroupID, EventPackGroupID))
BOOST_DESCRIBE_STRUCT(CRefFish, (),
                      (FishID, AssetID, Name, MapID, Grade, LureType, LevelUpGroupID, Stamina, KgRate, SizeCategory))
BOOST_DESCRIBE_STRUCT(CRefFishChest, (),
                      (ChestID, ChestName, AssetID, FishBundleCnt, FishTotalAmount, MaxUncommonAmount,
                       MinUncommonAmount, MaxRareAmount, MinRareAmount, MaxEpicAmount, MinEpicAmount,
                       MaxLegendaryAmount, MinLegendaryAmount, FishGroupID, GuaranteedFishGroupID, EquipGroupID,
                       CoinGroupID, GoldbarGroupID, BooserGroupID, ToolDisplayName))
BOOST_DESCRIBE_STRUCT(CRefFishGroup, (), (GroupID, MapID))
BOOST_DESCRIBE_STRUCT(CRefFixedEquip, (), (ID, EquipID, EquipLevel, FishID))
BOOST_DESCRIBE_STRUCT(CRefFlagPack, (), (BattleRank, VariationGroupID))
BOOST_DESCRIBE_STRUCT(CRefGDPRConfig, (), (name, value))
BOOST_DESCRIBE_STRUCT(CRefGoldbarVariationGroup, (), (GroupID, MapID, ChestGoldbarGroupID, DisplayValue))
BOOST_DESCRIBE_STRUCT(CRefGoodsShortageOffer, (), (ID, AmountFrom, AmountTo, SectionID, AssetID))
BOOST_DESCRIBE_STRUCT(CRefGuaranteedFishGroup, (), (ID, FishID, Amount))
BOOST_DESCRIBE_STRUCT(CRefLeagueConfig, (), (name, value))
BOOST_DESCRIBE_STRUCT(CRefLeagueDivision, (),
                      (ID, divisionName, divisionBonusValue, divisionAssetID, groupUserCnt, groupPromotionRange,
                       groupDemotionRange, endGroupCreationOffsetMinute))
BOOST_DESCRIBE_STRUCT(CRefLeagueReward, (), (ID, rankStart, rankEnd, rewardType, rewardKey, rewardAmount))
BOOST_DESCRIBE_STRUCT(CRefLicense, (), (MapID, LicenseLevelUpGroupID, PremiunCostType, PremiumCostAmount, AssetID))
BOOST_DESCRIBE_STRUCT(CRefLicenseAddOnDrawGroup, (), (LicenseAddOnClass, Probability, DrawGroupMin, DrawGroupMax))
BOOST_DESCRIBE_STRUCT(CRefLicenseConfig, (), (Name, Value))
BOOST_DESCRIBE_STRUCT(CRefLicenseLevelUpGroup, (),
                      (LisenceLevelUpGroupID, Level, RequireTotalPoint, AddRightFishPercent, AddDamage, AtackSpeedBonus,
                       AddOnType))
BOOST_DESCRIBE_STRUCT(CRefLoadingTip, (), (ID, LoadingTipType, LoadingTipName, MinLevel, MaxLevel))
BOOST_DESCRIBE_STRUCT(CRefLureFail, (),
                      (MapID, Grade, WrongFishNormal, WrongFishUncommon, WrongFishRare, WrongFishEpic,
                       WrongFishLegendary))
BOOST_DESCRIBE_STRUCT(CRefLureLevel, (),
                      (UpgradeGroupID, Level, UpgradeCardAmount, UpgradeCoinAmount, RightFishPercent, MinSize, MaxSize,
                       MinCoinAmount, MaxCoinAmount, EXP))
BOOST_DESCRIBE_STRUCT(CRefMainAdsReward, (), (StageID, RewardOrder, ItemType, ItemKey, ItemAmount))
BOOST_DESCRIBE_STRUCT(CRefMainOfferBanner, (),
                      (ID, UnlockStageMin, UnlockStageMax, BannerOrder, SectionID, OfferAssetID))
BOOST_DESCRIBE_STRUCT(CRefMap, (),
                      (ID, AssetID, Name, ReqTrophy, ReqLevel, VersionMiniOS, VersionMaxiOS, VersionMinAOS,
                       VersionMaxAOS, OrderID))
BOOST_DESCRIBE_STRUCT(CRefMapPlaceGroup, (), (ID, OrderID, PlaceID, PlayAmount))
BOOST_DESCRIBE_STRUCT(CRefMastersConfig, (), (Name, Value))
BOOST_DESCRIBE_STRUCT(CRefMastersDivision, (), (ID, StartLevel, EndLevel, MinTrophy, MaxTrophy, MemberCnt))
BOOST_DESCRIBE_STRUCT(CRefMastersPackGroup, (), (GroupID, ProductID, OrderID))
BOOST_DESCRIBE_STRUCT(CRefMastersReward, (), (RewardGroupID, RankStart, RankEnd, ItemType, ItemKey, ItemAmount))
BOOST_DESCRIBE_STRUCT(CRefMastersSeason, (),
                      (SeasonID, GroupID, SeasonName, DivisionMapMin, GoalFishID, RewardGroupID, MastersProductID,
                       PackGroupID, OfferBannerAssetID))
BOOST_DESCRIBE_STRUCT(CRefMatchingGroup, (),
                      (TrophyGroup, TrophyStartEnd, MatchingGroupID1, MaxTrophy, MatchingGroupID2))
BOOST_DESCRIBE_STRUCT(CRefMatchingOpponentGroup, (),
                      (OpponentGroupID, OrderID, OpponentType, WaitingTime, OffsetUnder, OffsetOver, TrophyMin,
                       TrophyMax, AIType))
BOOST_DESCRIBE_STRUCT(CRefMatchingRuleGroup, (),
                      (MatchingGroupID, OrderID, ConditionType, ConditionValue, OpponentGroupID))
BOOST_DESCRIBE_STRUCT(CRefPack, (),
                      (PackID, PackName, AssetID, FishTotalAmount, MinUncommonAmount, MaxUncommonAmount, MinRareAmount,
                       MaxRareAmount, MinEpicAmount, MaxEpicAmount, MinLegendaryAmount, MaxLegendaryAmount,
                       FishGradeRateGroup, FishBundleCnt, GuaranteedFishGroupID, FishGroupID, NewFishRateGroupID,
                       MinUncommonBundle, MaxUncommonBundle, MinRareBundle, MaxRareBundle, MinEpicBundle, MaxEpicBundle,
                       MinLegendaryBundle, MaxLegendaryBundle, EquipGroupID, CoinGroupID, GoldbarGroupID, BooserGroupID,
                       ToolDisplayName))
BOOST_DESCRIBE_STRUCT(CRefPackBoosterGroup, (), (GroupID, BoosterID, Amount))
BOOST_DESCRIBE_STRUCT(CRefPackCoinGroup, (), (GroupID, CoinAmount, Probability))
BOOST_DESCRIBE_STRUCT(CRefPackEquipGroup, (), (GroupID, FixedEquipID, Amount))
BOOST_DESCRIBE_STRUCT(CRefPackGoldbarGroup, (), (GroupID, GoldbarAmount, Probability))
BOOST_DESCRIBE_STRUCT(CRefPackVariationGroup, (), (GroupID, MapID, PackID))
BOOST_DESCRIBE_STRUCT(CRefPackage, (), (ID, ItemType, ItemKey, ItemAmount, OrderID))
BOOST_DESCRIBE_STRUCT(CRefPlace, (),
                      (PlaceID, PlaceAssetID, TopColor, PlayBackColor1, PlayBackColor2, MainBackColor1, MainBackColor2,
                       ResultColor1, ResultColor2))
BOOST_DESCRIBE_STRUCT(CRefPlayerLevel, (), (Level, RequireExp, RewardPackID))
BOOST_DESCRIBE_STRUCT(CRefPushConfig, (), (Name, Value))
BOOST_DESCRIBE_STRUCT(CRefPushInfo, (),
                      (ID, PushType, PushConditionType, PushConditionValue, PushMsgTitleKey, PushMsgKey))
BOOST_DESCRIBE_STRUCT(CRefQuest, (),
                      (QuestID, QuestType, GoalType, TargetValue, ConditionValue1, ConditionValue2, ConditionValue3,
                       QuestPoint))
BOOST_DESCRIBE_STRUCT(CRefQuestConfig, (), (Name, Value))
BOOST_DESCRIBE_STRUCT(CRefQuestGroupList, (), (GroupID, QuestType, QuestGroup, OrderID, QuestName, DailyQuestStartDay))
BOOST_DESCRIBE_STRUCT(CRefQuestOfferGroup, (), (ID, SalesDay, ProductID, VIP1, VIP2, VIP3))
BOOST_DESCRIBE_STRUCT(CRefQuestPointRankingDivision, (), (ID, StartLevel, EndLevel, MinTrophy, MaxTrophy, MemberCnt))
BOOST_DESCRIBE_STRUCT(CRefQuestPointSumReward, (), (GroupID, OrderID, QuestPointSumGoal, PackageID))
BOOST_DESCRIBE_STRUCT(CRefQuestRankingReward, (), (GroupID, RankStart, RankEnd, ItemType, ItemKey, ItemAmount))
BOOST_DESCRIBE_STRUCT(CRefQuestSeason, (),
                      (SeasonID, GroupID, DivisionMapMin, QuestRankingRewardID, QuestPointSumRewardID, SeasonName,
                       QuestGroupList, RankingOnOff, OfferGroupID))
BOOST_DESCRIBE_STRUCT(CRefQuestType, (),
                      (QuestType, QuestDesc, BundleVersionMiniOS, BundleVersionMaxiOS, BundleVersionMinAOS,
                       BundleVersionMaxAOS, DisplaceType, ConditionType1, ConditionType2, ConditionType3))
BOOST_DESCRIBE_STRUCT(CRefRankingConfig, (), (Name, Value))
BOOST_DESCRIBE_STRUCT(CRefReward, (), (ID, ItemType, ItemKey, ItemAmount, RewardCount, ResetType, OSType, PU))
BOOST_DESCRIBE_STRUCT(CRefRewardConfig, (), (Name, Value))
BOOST_DESCRIBE_STRUCT(CRefRushConfig, (), (Name, Value))
BOOST_DESCRIBE_STRUCT(CRefRushDivision, (), (ID, StartLevel, EndLevel, MinTrophy, MaxTrophy, MemberCnt))
BOOST_DESCRIBE_STRUCT(CRefRushFishRotation, (),
                      (GoalFishRotationID, GoalFishID, RushProductID, TargetOffer, OfferBannerAssetID))
BOOST_DESCRIBE_STRUCT(CRefRushReward, (), (RewardGroupID, RankStart, RankEnd, ItemType, ItemKey, ItemAmount))
BOOST_DESCRIBE_STRUCT(CRefRushSeason, (), (SeasonID, GroupID, DivisionMapMin, GoalFishRotationID, RewardGroupID))
BOOST_DESCRIBE_STRUCT(CRefSeasonQuestGroup, (), (GroupID, OrderID, QuestID))
BOOST_DESCRIBE_STRUCT(CRefShopConfig, (), (Name, Value))
BOOST_DESCRIBE_STRUCT(CRefShopProduct, (),
                      (ID, SectionID, BundleGroup, ViewOrder, SalesType, OSType, CostType, CostAmount, ProductID,
                       PurchaseableCount, ItemType, ItemKey, ItemAmount, ItemName, ItemDescKey, DiscountRate, AssetID))
BOOST_DESCRIBE_STRUCT(CRefShopSection, (),
                      (SectionID, ViewOrder, SectionType, TabGroupID, SalesType, SalesStart, SalesEnd, ActiveMapID,
                       SectionName, DescKey, SectionAssetID, BundleVersionMiniOS, BundleVersionMaxiOS,
                       BundleVersionMinGoogle, BundleVersionMaxGoogle, OnOff))
BOOST_DESCRIBE_STRUCT(CRefTrophyRule, (), (TrophyGapID, GapStartEnd, StrongUserTrophyWin, WeakUserTrophyWin))
BOOST_DESCRIBE_STRUCT(CRefTutorialGuide, (), (Step, BundleVersionMin, BundleVersionMax, TutorialQuestGroupID))
BOOST_DESCRIBE_STRUCT(CRefTutorialPack, (),
                      (PackID, PackName, AssetID, GuaranteedFishGroupID, EquipGroupID, CoinGroupID, GoldbarGroupID,
                       BoosterGroupID, ToolDisplayName))
BOOST_DESCRIBE_STRUCT(CRefTutorialQuestGroup, (), (GroupID, OrderID, QuestID))
BOOST_DESCRIBE_STRUCT(CRefUnlockQuestPointRankingDivision, (),
                      (ID, StartLevel, EndLevel, MinTrophy, MaxTrophy, MemberCnt))
BOOST_DESCRIBE_STRUCT(CRefUnlockQuestRankingPreset, (), (GroupID, Name, Rank, QuestPoint))
BOOST_DESCRIBE_STRUCT(CRefUnlockQuestRankingPresetID, (), (ID, Name, Rank, QuestPoint))
BOOST_DESCRIBE_STRUCT(CRefUnlockQuestSeasonInfo, (),
                      (SeasonID, QuestGroupList, QuestPointSumRewardID, SeasonName, ProductID))
BOOST_DESCRIBE_STRUCT(CRefWeeklyQuestPointRankingDivision, (),
                      (ID, StartLevel, EndLevel, MinTrophy, MaxTrophy, MemberCnt))
BOOST_DESCRIBE_STRUCT(CRefWeeklyQuestSeason, (),
                      (SeasonID, GroupID, DivisionMapMin, QuestGroupList, QuestRankingRewardID, QuestPointSumRewardID,
                       SeasonName, RankingOnOff))
BOOST_DESCRIBE_STRUCT(CRefWinningPackCost, (), (WinningPackCostType, TotalOpenTime, OpenCostType, TotalOpenCost))
BOOST_DESCRIBE_STRUCT(CRefWinningPackOrder, (),
                      (OrderID, WinningPackCostType, Rank1VariationGroupID, Rank2VariationGroupID,
                       Rank3VariationGroupID, Rank4VariationGroupID, Rank5VariationGroupID, Rank6VariationGroupID,
                       Rank7VariationGroupID, Rank8VariationGroupID, Rank9VariationGroupID, Rank10VariationGroupID))
