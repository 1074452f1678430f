/*
 * Turns lists of protocol names into typed id constants, and leaves the lists defined for other
 * headers to expand. Each list applies the macro passed as X to its rows, so the caller decides
 * what a row becomes: DECLARE_ID makes a constant here, DECLARE_SERVER_MESSAGE in messages/Fwd.h a
 * struct declaration. The message structs take their Protocol id from these constants, so a number
 * is written once. FOR_EACH_BLOCKING_REQUEST holds no ids; it pairs requests from either request
 * list with their answers by name, so a renamed message must be renamed there too.
 */
#pragma once

#include "net/ProtocolData.h"

// Every message of the game with its id. The id constants, the forward declarations, the names, the codecs, the
// callbacks of the server's messages and their dispatch are all made from these lists, so a new message needs one line
// here and its record.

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

/// Each with the name of its callback in `MessageEvents` and what becomes of it when it comes without its record:
/// `Fail` reports it, `Ignore` drops it. `NoHandler` marks the one that the game never reads: it has no callback,
/// and it is reported as an unknown message.
#define FOR_EACH_SERVER_MESSAGE(X) \
    X(LoginAck, 20000, LoginAckEvent, Fail) \
    X(StartGameAck, 20001, StartGameAckEvent, Fail) \
    X(ReTryHookAck, 20002, ReTryHookAck, Fail) \
    X(EndGameAck, 20003, EndGameAckEvent, Fail) \
    X(LevelUpEquipAck, 20004, LevelUpEquipAckEvent, Fail) \
    X(DrawEquipAddOnAck, 20005, RedrawAddOnAckEvent, Fail) \
    X(NotifyLureInfo, 20006, NotifyLureInfoEvent, Fail) \
    X(NotifyEquipInfo, 20007, NotifyEquipInfoEvent, Fail) \
    X(UseLureAck, 20008, UseLureAckEvent, Fail) \
    X(LevelUpLureAck, 20009, LevelUpLureAckEvent, Fail) \
    X(NotifyPlayerInfo, 20010, NotifyPlayerInfoEvent, Fail) \
    X(NotifyBoosterInfo, 20011, NotifyBoosterInfoEvent, Fail) \
    X(CheatAck, 20012, CheatAckEvent, Fail) \
    X(InterlockPlatformAck, 20013, InterlockPlatformAckEvent, Fail) \
    X(CheckInterlockedPlatformAck, 20014, CheckInterlockedPlatformAckEvent, Fail) \
    X(NotifyPlatformInfo, 20015, NotifyPlatformInfoEvent, Fail) \
    X(NotifyRewardInfo, 20016, NotifyRewardInfoEvent, Fail) \
    X(RequestRewardAck, 20017, RequestRewardAckEvent, Fail) \
    X(NotifyRejectInfo, 20018, NotifyRejectInfoEvent, Fail) \
    X(UpgradePreminumLicenseAck, 20019, UpgradePreminumLicenseAckEvent, Fail) \
    X(DrawLicenseAddOnAck, 20020, DrawLicenseAddOnAckEvent, Fail) \
    X(ApplyLicenseAddOnAck, 20021, ApplyLicenseAddOnAckEvent, Fail) \
    X(NotifyLicenseInfo, 20022, NotifyLicenseInfoEvent, Fail) \
    X(NotifyMapInfo, 20023, NotifyMapInfoEvent, Fail) \
    X(ReceivePopUpGiftAck, 20024, ReceivePopUpGiftAckEvent, Fail) \
    X(NotifyPopUpGiftInfo, 20025, NotifyPopUpGiftInfoEvent, Fail) \
    X(NotifyOpenPackInfo, 20026, NotifyOpenPackInfoEvent, Fail) \
    X(CheckIAPAck, 20027, CheckIAPAckEvent, Fail) \
    X(BuyProductAck, 20028, BuyProductAckEvent, Fail) \
    X(NotifyOpenPackageInfo, 20029, NotifyOpenPackageInfoEvent, Ignore) \
    X(BuyCurationAck, 20030, BuyCurationAckEvent, Fail) \
    X(NotifyCurationInfo, 20031, NotifyCurationInfoEvent, Fail) \
    X(NotifyDailyOfferInfo, 20032, NotifyDailyOfferInfoEvent, Fail) \
    X(BuyDailyOfferAck, 20033, BuyDailyOfferAckEvent, Fail) \
    X(NotifyResultSearchBattleInfo, 20034, NotifyResultSearchBattleInfo, Fail) \
    X(JoinBattleRoomAck, 20035, JoinBattleRoomAckEvent, Fail) \
    X(NotifyReadyToStart, 20036, NotifyReadyToStartEvent, Fail) \
    X(NotifyCandidateLureInfo, 20037, NotifyCandidateLureInfoEvent, Fail) \
    X(NotifySendChat, 20038, NotifySendChatEvent, Fail) \
    X(NotifyHookFishInfo, 20041, NotifyHookFishInfoEvent, Fail) \
    X(NotifyStartBattleInfo, 20042, NotifyStartBattleInfoEvent, Fail) \
    X(NotifyResultBattleInfo, 20043, NotifyResultBattleInfoEvent, Fail) \
    X(NotifyGameActionInfo, 20044, NotifyGameActionInfoEvent, Fail) \
    X(OpenPackAck, 20045, OpenPackAckEvent, Fail) \
    X(NotifyWinningPackInfo, 20046, NotifyWinningPackInfoEvent, Fail) \
    X(NotifyFlagPackInfo, 20047, NotifyFlagPackInfoEvent, Fail) \
    X(UnlockWinningPackAck, 20048, UnlockWinningPackAckEvent, Fail) \
    X(ImmediateOpenWinningPackAck, 20049, ImmediateOpenWinningPackAckEvent, Fail) \
    X(NotifyFreePackInfo, 20050, NotifyFreePackInfoEvent, Fail) \
    X(QuestMilestoneRewardAck, 20051, QuestMilestoneRewardAckEvent, Fail) \
    X(NotifyQuestSeasonResult, 20052, , NoHandler) \
    X(NotifyQuestProgress, 20053, NotifyQuestProgressEvent, Fail) \
    X(NotifyFishInfo, 20054, NotifyFishInfoEvent, Fail) \
    X(SearchTrophyRankingAck, 20055, SearchTrophyRankingAckEvent, Fail) \
    X(SearchFishTopRankerAck, 20056, SearchFishTopRankerAckEvent, Fail) \
    X(SearchFishRankingAck, 20057, SearchFishRankingAckEvent, Fail) \
    X(SearchQuestRankingAck, 20058, SearchQuestRankingAckEvent, Fail) \
    X(JoinEventAck, 20059, JoinEventAckEvent, Fail) \
    X(NotifyRushEventInfo, 20060, NotifyRushEventInfoEvent, Fail) \
    X(NotifyEventRankingRewardInfo, 20061, NotifyEventRankingRewardInfoEvent, Ignore) \
    X(NotifyEventMilestoneRewardInfo, 20062, NotifyEventMilestoneRewardInfoEvent, Fail) \
    X(ReceiveEventRewardAck, 20063, ReceiveEventRewardAckEvent, Fail) \
    X(SearchRushRankingAck, 20064, SearchRushRankingAckEvent, Fail) \
    X(SearchRushMyRankAck, 20065, SearchRushMyRankAckEvent, Fail) \
    X(SearchMastersRankingAck, 20066, SearchMastersRankingAckEvent, Fail) \
    X(SearchMastersMyRankAck, 20067, SearchMastersMyRankAckEvent, Fail) \
    X(NotifyMastersEventInfo, 20068, NotifyMastersEventInfoEvent, Fail) \
    X(NotifyQuestEventInfo, 20069, NotifyQuestEventInfoEvent, Fail) \
    X(NotifyWeeklyQuestEventInfo, 20070, NotifyWeeklyQuestEventInfoEvent, Fail) \
    X(NotifyUnlockQuestEventInfo, 20071, NotifyUnlockQuestEventInfoEvent, Fail) \
    X(SearchWeeklyQuestRankingAck, 20072, SearchWeeklyQuestRankingAckEvent, Fail) \
    X(SearchQuestMyRankAck, 20073, SearchQuestMyRankAckEvent, Fail) \
    X(SearchWeeklyQuestMyRankAck, 20074, SearchWeeklyQuestMyRankAckEvent, Fail) \
    X(ChangePlayerPrivacyPolicyAck, 20075, ChangePlayerPrivacyPolicyAckEvent, Fail) \
    X(NotifyPlayerPrivacyPolicy, 20076, NotifyPlayerPrivacyPolicyEvent, Fail) \
    X(NotifyPushConfigInfo, 20077, NotifyPushConfigInfoEvent, Fail) \
    X(ChangePushConfigLevelAck, 20078, ChangePushConfigLevelAckEvent, Fail) \
    X(NotifyUnlockEventMilestoneRewardInfo, 20079, NotifyUnlockEventMilestoneRewardInfoEvent, Fail) \
    X(ReceiveUnlockEventRewardAck, 20080, ReceiveUnlockEventRewardAckEvent, Fail) \
    X(NotifyQuestInfo, 20081, NotifyQuestInfoEvent, Fail) \
    X(NotifyWeeklyQuestInfo, 20082, NotifyWeeklyQuestInfoEvent, Fail) \
    X(NotifyUnlockQuestInfo, 20083, NotifyUnlockQuestInfoEvent, Fail) \
    X(ReceiveAllPopUpGiftAck, 20084, ReceiveAllPopUpGiftAckEvent, Fail) \
    X(NotifyQuestMileStoneInfo, 20085, NotifyQuestMileStoneInfoEvent, Fail) \
    X(NotifyWeeklyQuestMileStoneInfo, 20086, NotifyWeeklyQuestMileStoneInfoEvent, Fail) \
    X(NotifyUnlockQuestMileStoneInfo, 20087, NotifyUnlockQuestMileStoneInfoEvent, Fail) \
    X(ResetDailyQuestAck, 20088, ResetDailyQuestAckEvent, Fail) \
    X(NotifyPlayerPurchaseHistory, 20089, NotifyPlayerPurchaseHistoryEvent, Fail) \
    X(SearchBeginnerMastersRankingAck, 20090, SearchBeginnerMastersRankingAckEvent, Fail) \
    X(SearchBeginnerMastersMyRankAck, 20091, SearchBeginnerMastersMyRankAckEvent, Fail) \
    X(NotifyBeginnerMastersEventInfo, 20092, NotifyBeginnerMastersEventInfoEvent, Fail) \
    X(NotifyABTestConfigInfo, 20093, NotifyABTestConfigInfoEvent, Fail) \
    X(ChangeABTestConfigAck, 20094, ChangeABTestConfigAckEvent, Fail) \
    X(NotifyBeginnerQuestEventInfo, 20095, NotifyBeginnerQuestEventInfoEvent, Fail) \
    X(NotifyBeginnerQuestInfo, 20096, NotifyBeginnerQuestInfoEvent, Fail) \
    X(NotifyBeginnerQuestMileStoneInfo, 20097, NotifyBeginnerQuestMileStoneInfoEvent, Fail) \
    X(NotifyRefreshRushRankingInfo, 20098, NotifyRefreshRushRankingInfoEvent, Fail) \
    X(NotifyRefreshMastersRankingInfo, 20099, NotifyRefreshMastersRankingInfoEvent, Ignore) \
    X(NotifyRefreshBeginnerMastersRankingInfo, 20100, NotifyRefreshBeginnerMastersRankingInfoEvent, Ignore) \
    X(NotifyStarterOfferInfo, 20101, NotifyStarterOfferInfoEvent, Fail)

/// The requests that hold the player's input back until their answer comes: the answer that lets it through, whether
/// or not it succeeded, how the blocker looks, and whether it comes down before or after the answer's callback runs.
/// `Dark` goes up once the request has left and darkens the screen after a second; `Plain` goes up first and stays
/// clear; `Timed` goes up first, darkens after a second and comes down by itself after 15 s. `ByCaller` is raised by
/// whoever sends the request, where it wants one, and still comes down with the answer.
#define FOR_EACH_BLOCKING_REQUEST(X) \
    X(UseLureReq, UseLureAck, Dark, After) \
    X(LevelUpLureReq, LevelUpLureAck, Dark, After) \
    X(LevelUpEquipReq, LevelUpEquipAck, Dark, After) \
    X(DrawEquipAddOnReq, DrawEquipAddOnAck, Dark, After) \
    X(ReceivePopUpGiftReq, ReceivePopUpGiftAck, Dark, Before) \
    X(UnlockWinningPackReq, UnlockWinningPackAck, Dark, Before) \
    X(OpenPackReq, OpenPackAck, Dark, Before) \
    X(ImmediateOpenWinningPackReq, ImmediateOpenWinningPackAck, Dark, Before) \
    X(UpgradePreminumLicenseReq, UpgradePreminumLicenseAck, Dark, Before) \
    X(DrawLicenseAddOnReq, DrawLicenseAddOnAck, Dark, Before) \
    X(ApplyLicenseAddOnReq, ApplyLicenseAddOnAck, Dark, Before) \
    X(JoinEventReq, JoinEventAck, Dark, After) \
    X(QuestMilestoneRewardReq, QuestMilestoneRewardAck, Dark, After) \
    X(CheckIAPReq, CheckIAPAck, Dark, After) \
    X(BuyProductReq, BuyProductAck, Dark, After) \
    X(BuyCurationReq, BuyCurationAck, Dark, After) \
    X(BuyDailyOfferReq, BuyDailyOfferAck, Dark, After) \
    X(ReceiveEventRewardReq, ReceiveEventRewardAck, Plain, After) \
    X(ReceiveUnlockEventRewardReq, ReceiveUnlockEventRewardAck, Plain, After) \
    X(CheckInterlockedPlatformReq, CheckInterlockedPlatformAck, Timed, Before) \
    X(InterlockPlatformReq, InterlockPlatformAck, Timed, Before) \
    X(SearchMastersRankingReq, SearchMastersRankingAck, ByCaller, After) \
    X(SearchBeginnerMastersRankingReq, SearchBeginnerMastersRankingAck, ByCaller, After) \
    X(SearchQuestRankingReq, SearchQuestRankingAck, ByCaller, After) \
    X(SearchWeeklyQuestRankingReq, SearchWeeklyQuestRankingAck, ByCaller, After) \
    X(SearchQuestMyRankReq, SearchQuestMyRankAck, ByCaller, After) \
    X(SearchWeeklyQuestMyRankReq, SearchWeeklyQuestMyRankAck, ByCaller, After)
// clang-format on

#define DECLARE_ID(name, id, ...) inline constexpr EProtocolID name{id};

/// From the client to the game server.
namespace C2GSProtocol {
// Both request lists fill this namespace from one run of numbers, 10000 to 10056, with none used
// twice: ReTryHookReq at 10002 is bodyless, yet sits between StartGameReq at 10001 and EndGameReq
// at 10003. Look through both lists before giving out an id, since two constants of equal value
// still compile. A request goes in exactly one list, because the same name in both would define
// its constant twice here. The choice matters beyond the id: messages/Fwd.h declares a
// C2GSProtocol_ struct for each row of FOR_EACH_REQUEST and none for the bodyless rows.
FOR_EACH_REQUEST(DECLARE_ID)
FOR_EACH_BODYLESS_REQUEST(DECLARE_ID)
}  // namespace C2GSProtocol

/// From the game server to the client.
namespace GS2CProtocol {
// The trailing `...` of DECLARE_ID swallows the callback and policy columns, so one macro serves
// rows of two and of four columns. NotifyQuestSeasonResult leaves its third column empty and still
// becomes 20052. The namespaces must stay separate because NotifySendChat is 10027 from the client
// and 20038 from the server. An answer's id cannot be computed from its request's: LevelUpEquipReq
// and its ack are 10004 and 20004, but UseLureReq is 10006 and UseLureAck 20008. The run goes from
// 20000 to 20101 and skips 20039 and 20040.
FOR_EACH_SERVER_MESSAGE(DECLARE_ID)
}  // namespace GS2CProtocol

#undef DECLARE_ID
