#pragma once

#include "net/ProtocolData.h"

// Every message of the game with its id. The id constants, the forward declarations, the names and the codecs are all
// made from these three lists, so a new message needs one line here and its record.

// clang-format off
#define FOR_EACH_REQUEST(X) \
    X(LoginReq, 10000) \
    X(StartGameReq, 10001) \
    X(EndGameReq, 10003) \
    X(LevelUpEquipReq, 10004) \
    X(DrawEquipAddOnReq, 10005) \
    X(UseLureReq, 10006) \
    X(LevelUpLureReq, 10007) \
    X(CheatReq, 10008) \
    X(InterlockPlatformReq, 10009) \
    X(CheckInterlockedPlatformReq, 10010) \
    X(RequestRewardReq, 10011) \
    X(UpgradePreminumLicenseReq, 10012) \
    X(DrawLicenseAddOnReq, 10013) \
    X(ApplyLicenseAddOnReq, 10014) \
    X(ReceivePopUpGiftReq, 10015) \
    X(CheckIAPReq, 10016) \
    X(BuyProductReq, 10017) \
    X(BuyCurationReq, 10018) \
    X(BuyDailyOfferReq, 10020) \
    X(NotifySearchBattle, 10021) \
    X(JoinBattleRoomReq, 10023) \
    X(NotifyPickLure, 10025) \
    X(NotifySendChat, 10027) \
    X(OpenPackReq, 10028) \
    X(UnlockWinningPackReq, 10029) \
    X(ImmediateOpenWinningPackReq, 10030) \
    X(QuestMilestoneRewardReq, 10031) \
    X(SearchTrophyRankingReq, 10032) \
    X(SearchFishTopRankerReq, 10033) \
    X(SearchFishRankingReq, 10034) \
    X(JoinEventReq, 10036) \
    X(NotifyEventCheckReward, 10037) \
    X(ReceiveEventRewardReq, 10038) \
    X(SearchRushRankingReq, 10039) \
    X(SearchMastersRankingReq, 10041) \
    X(ChangePlayerPrivacyPolicyReq, 10046) \
    X(ChangePushConfigLevelReq, 10047) \
    X(ReceiveUnlockEventRewardReq, 10049) \
    X(ReceiveAllPopUpGiftReq, 10050) \
    X(ResetDailyQuestReq, 10051) \
    X(SearchBeginnerMastersRankingReq, 10052) \
    X(ChangeABTestConfigReq, 10054) \
    X(NotifyCompleteTutorialStep, 10055) \
    X(NotifyRetentionInfo, 10056)

/// These have no record: the id is the whole request.
#define FOR_EACH_BODYLESS_REQUEST(X) \
    X(ReTryHookReq, 10002) \
    X(NotifySyncShop, 10019) \
    X(NotifyCancelBattle, 10022) \
    X(NotifyReadyOK, 10024) \
    X(NotifyLeaveBattleRoom, 10026) \
    X(SearchQuestRankingReq, 10035) \
    X(SearchRushMyRankReq, 10040) \
    X(SearchMastersMyRankReq, 10042) \
    X(SearchWeeklyQuestRankingReq, 10043) \
    X(SearchQuestMyRankReq, 10044) \
    X(SearchWeeklyQuestMyRankReq, 10045) \
    X(NotifyUnlockEventCheckReward, 10048) \
    X(SearchBeginnerMastersMyRankReq, 10053)

#define FOR_EACH_SERVER_MESSAGE(X) \
    X(LoginAck, 20000) \
    X(StartGameAck, 20001) \
    X(ReTryHookAck, 20002) \
    X(EndGameAck, 20003) \
    X(LevelUpEquipAck, 20004) \
    X(DrawEquipAddOnAck, 20005) \
    X(NotifyLureInfo, 20006) \
    X(NotifyEquipInfo, 20007) \
    X(UseLureAck, 20008) \
    X(LevelUpLureAck, 20009) \
    X(NotifyPlayerInfo, 20010) \
    X(NotifyBoosterInfo, 20011) \
    X(CheatAck, 20012) \
    X(InterlockPlatformAck, 20013) \
    X(CheckInterlockedPlatformAck, 20014) \
    X(NotifyPlatformInfo, 20015) \
    X(NotifyRewardInfo, 20016) \
    X(RequestRewardAck, 20017) \
    X(NotifyRejectInfo, 20018) \
    X(UpgradePreminumLicenseAck, 20019) \
    X(DrawLicenseAddOnAck, 20020) \
    X(ApplyLicenseAddOnAck, 20021) \
    X(NotifyLicenseInfo, 20022) \
    X(NotifyMapInfo, 20023) \
    X(ReceivePopUpGiftAck, 20024) \
    X(NotifyPopUpGiftInfo, 20025) \
    X(NotifyOpenPackInfo, 20026) \
    X(CheckIAPAck, 20027) \
    X(BuyProductAck, 20028) \
    X(NotifyOpenPackageInfo, 20029) \
    X(BuyCurationAck, 20030) \
    X(NotifyCurationInfo, 20031) \
    X(NotifyDailyOfferInfo, 20032) \
    X(BuyDailyOfferAck, 20033) \
    X(NotifyResultSearchBattleInfo, 20034) \
    X(JoinBattleRoomAck, 20035) \
    X(NotifyReadyToStart, 20036) \
    X(NotifyCandidateLureInfo, 20037) \
    X(NotifySendChat, 20038) \
    X(NotifyHookFishInfo, 20041) \
    X(NotifyStartBattleInfo, 20042) \
    X(NotifyResultBattleInfo, 20043) \
    X(NotifyGameActionInfo, 20044) \
    X(OpenPackAck, 20045) \
    X(NotifyWinningPackInfo, 20046) \
    X(NotifyFlagPackInfo, 20047) \
    X(UnlockWinningPackAck, 20048) \
    X(ImmediateOpenWinningPackAck, 20049) \
    X(NotifyFreePackInfo, 20050) \
    X(QuestMilestoneRewardAck, 20051) \
    X(NotifyQuestSeasonResult, 20052) \
    X(NotifyQuestProgress, 20053) \
    X(NotifyFishInfo, 20054) \
    X(SearchTrophyRankingAck, 20055) \
    X(SearchFishTopRankerAck, 20056) \
    X(SearchFishRankingAck, 20057) \
    X(SearchQuestRankingAck, 20058) \
    X(JoinEventAck, 20059) \
    X(NotifyRushEventInfo, 20060) \
    X(NotifyEventRankingRewardInfo, 20061) \
    X(NotifyEventMilestoneRewardInfo, 20062) \
    X(ReceiveEventRewardAck, 20063) \
    X(SearchRushRankingAck, 20064) \
    X(SearchRushMyRankAck, 20065) \
    X(SearchMastersRankingAck, 20066) \
    X(SearchMastersMyRankAck, 20067) \
    X(NotifyMastersEventInfo, 20068) \
    X(NotifyQuestEventInfo, 20069) \
    X(NotifyWeeklyQuestEventInfo, 20070) \
    X(NotifyUnlockQuestEventInfo, 20071) \
    X(SearchWeeklyQuestRankingAck, 20072) \
    X(SearchQuestMyRankAck, 20073) \
    X(SearchWeeklyQuestMyRankAck, 20074) \
    X(ChangePlayerPrivacyPolicyAck, 20075) \
    X(NotifyPlayerPrivacyPolicy, 20076) \
    X(NotifyPushConfigInfo, 20077) \
    X(ChangePushConfigLevelAck, 20078) \
    X(NotifyUnlockEventMilestoneRewardInfo, 20079) \
    X(ReceiveUnlockEventRewardAck, 20080) \
    X(NotifyQuestInfo, 20081) \
    X(NotifyWeeklyQuestInfo, 20082) \
    X(NotifyUnlockQuestInfo, 20083) \
    X(ReceiveAllPopUpGiftAck, 20084) \
    X(NotifyQuestMileStoneInfo, 20085) \
    X(NotifyWeeklyQuestMileStoneInfo, 20086) \
    X(NotifyUnlockQuestMileStoneInfo, 20087) \
    X(ResetDailyQuestAck, 20088) \
    X(NotifyPlayerPurchaseHistory, 20089) \
    X(SearchBeginnerMastersRankingAck, 20090) \
    X(SearchBeginnerMastersMyRankAck, 20091) \
    X(NotifyBeginnerMastersEventInfo, 20092) \
    X(NotifyABTestConfigInfo, 20093) \
    X(ChangeABTestConfigAck, 20094) \
    X(NotifyBeginnerQuestEventInfo, 20095) \
    X(NotifyBeginnerQuestInfo, 20096) \
    X(NotifyBeginnerQuestMileStoneInfo, 20097) \
    X(NotifyRefreshRushRankingInfo, 20098) \
    X(NotifyRefreshMastersRankingInfo, 20099) \
    X(NotifyRefreshBeginnerMastersRankingInfo, 20100) \
    X(NotifyStarterOfferInfo, 20101)
// clang-format on

#define DECLARE_ID(name, id) inline constexpr EProtocolID name{id};

/// From the client to the game server.
namespace C2GSProtocol {
FOR_EACH_REQUEST(DECLARE_ID)
FOR_EACH_BODYLESS_REQUEST(DECLARE_ID)
}  // namespace C2GSProtocol

/// From the game server to the client.
namespace GS2CProtocol {
FOR_EACH_SERVER_MESSAGE(DECLARE_ID)
}  // namespace GS2CProtocol

#undef DECLARE_ID
