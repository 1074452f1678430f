#pragma once

#include "base/Callback.h"
#include "messages/Fwd.h"

/// One callback for each message of the game server. A message whose callback is unset is dropped.
struct MessageEvents {
    template <class Record>
    using On = Callback<const Record&>;

    On<GS2CProtocol_LoginAck> LoginAckEvent;
    On<GS2CProtocol_NotifyPlayerInfo> NotifyPlayerInfoEvent;
    On<GS2CProtocol_CheatAck> CheatAckEvent;
    On<GS2CProtocol_InterlockPlatformAck> InterlockPlatformAckEvent;
    On<GS2CProtocol_CheckInterlockedPlatformAck> CheckInterlockedPlatformAckEvent;
    On<GS2CProtocol_NotifyPlatformInfo> NotifyPlatformInfoEvent;
    On<GS2CProtocol_NotifyRejectInfo> NotifyRejectInfoEvent;
    On<GS2CProtocol_NotifyMapInfo> NotifyMapInfoEvent;
    On<GS2CProtocol_ChangePlayerPrivacyPolicyAck> ChangePlayerPrivacyPolicyAckEvent;
    On<GS2CProtocol_NotifyPlayerPrivacyPolicy> NotifyPlayerPrivacyPolicyEvent;
    On<GS2CProtocol_NotifyPushConfigInfo> NotifyPushConfigInfoEvent;
    On<GS2CProtocol_ChangePushConfigLevelAck> ChangePushConfigLevelAckEvent;
    On<GS2CProtocol_NotifyABTestConfigInfo> NotifyABTestConfigInfoEvent;
    On<GS2CProtocol_ChangeABTestConfigAck> ChangeABTestConfigAckEvent;

    On<GS2CProtocol_StartGameAck> StartGameAckEvent;
    On<GS2CProtocol_ReTryHookAck> ReTryHookAck;
    On<GS2CProtocol_EndGameAck> EndGameAckEvent;
    On<GS2CProtocol_NotifyFishInfo> NotifyFishInfoEvent;

    On<GS2CProtocol_LevelUpEquipAck> LevelUpEquipAckEvent;
    On<GS2CProtocol_DrawEquipAddOnAck> RedrawAddOnAckEvent;
    On<GS2CProtocol_NotifyLureInfo> NotifyLureInfoEvent;
    On<GS2CProtocol_NotifyEquipInfo> NotifyEquipInfoEvent;
    On<GS2CProtocol_UseLureAck> UseLureAckEvent;
    On<GS2CProtocol_LevelUpLureAck> LevelUpLureAckEvent;
    On<GS2CProtocol_NotifyBoosterInfo> NotifyBoosterInfoEvent;
    On<GS2CProtocol_UpgradePreminumLicenseAck> UpgradePreminumLicenseAckEvent;
    On<GS2CProtocol_DrawLicenseAddOnAck> DrawLicenseAddOnAckEvent;
    On<GS2CProtocol_ApplyLicenseAddOnAck> ApplyLicenseAddOnAckEvent;
    On<GS2CProtocol_NotifyLicenseInfo> NotifyLicenseInfoEvent;

    On<GS2CProtocol_NotifyRewardInfo> NotifyRewardInfoEvent;
    On<GS2CProtocol_RequestRewardAck> RequestRewardAckEvent;
    On<GS2CProtocol_ReceivePopUpGiftAck> ReceivePopUpGiftAckEvent;
    On<GS2CProtocol_NotifyPopUpGiftInfo> NotifyPopUpGiftInfoEvent;
    On<GS2CProtocol_ReceiveAllPopUpGiftAck> ReceiveAllPopUpGiftAckEvent;

    On<GS2CProtocol_NotifyOpenPackInfo> NotifyOpenPackInfoEvent;
    On<GS2CProtocol_NotifyOpenPackageInfo> NotifyOpenPackageInfoEvent;
    On<GS2CProtocol_OpenPackAck> OpenPackAckEvent;
    On<GS2CProtocol_NotifyWinningPackInfo> NotifyWinningPackInfoEvent;
    On<GS2CProtocol_NotifyFlagPackInfo> NotifyFlagPackInfoEvent;
    On<GS2CProtocol_UnlockWinningPackAck> UnlockWinningPackAckEvent;
    On<GS2CProtocol_ImmediateOpenWinningPackAck> ImmediateOpenWinningPackAckEvent;
    On<GS2CProtocol_NotifyFreePackInfo> NotifyFreePackInfoEvent;

    On<GS2CProtocol_CheckIAPAck> CheckIAPAckEvent;
    On<GS2CProtocol_BuyProductAck> BuyProductAckEvent;
    On<GS2CProtocol_BuyCurationAck> BuyCurationAckEvent;
    On<GS2CProtocol_NotifyCurationInfo> NotifyCurationInfoEvent;
    On<GS2CProtocol_NotifyDailyOfferInfo> NotifyDailyOfferInfoEvent;
    On<GS2CProtocol_BuyDailyOfferAck> BuyDailyOfferAckEvent;
    On<GS2CProtocol_NotifyPlayerPurchaseHistory> NotifyPlayerPurchaseHistoryEvent;
    On<GS2CProtocol_NotifyStarterOfferInfo> NotifyStarterOfferInfoEvent;

    On<GS2CProtocol_NotifyResultSearchBattleInfo> NotifyResultSearchBattleInfo;
    On<GS2CProtocol_JoinBattleRoomAck> JoinBattleRoomAckEvent;
    On<GS2CProtocol_NotifyReadyToStart> NotifyReadyToStartEvent;
    On<GS2CProtocol_NotifyCandidateLureInfo> NotifyCandidateLureInfoEvent;
    On<GS2CProtocol_NotifySendChat> NotifySendChatEvent;
    On<GS2CProtocol_NotifyHookFishInfo> NotifyHookFishInfoEvent;
    On<GS2CProtocol_NotifyStartBattleInfo> NotifyStartBattleInfoEvent;
    On<GS2CProtocol_NotifyResultBattleInfo> NotifyResultBattleInfoEvent;
    On<GS2CProtocol_NotifyGameActionInfo> NotifyGameActionInfoEvent;

    On<GS2CProtocol_QuestMilestoneRewardAck> QuestMilestoneRewardAckEvent;
    On<GS2CProtocol_NotifyQuestProgress> NotifyQuestProgressEvent;
    On<GS2CProtocol_NotifyQuestEventInfo> NotifyQuestEventInfoEvent;
    On<GS2CProtocol_NotifyWeeklyQuestEventInfo> NotifyWeeklyQuestEventInfoEvent;
    On<GS2CProtocol_NotifyUnlockQuestEventInfo> NotifyUnlockQuestEventInfoEvent;
    On<GS2CProtocol_NotifyUnlockEventMilestoneRewardInfo> NotifyUnlockEventMilestoneRewardInfoEvent;
    On<GS2CProtocol_ReceiveUnlockEventRewardAck> ReceiveUnlockEventRewardAckEvent;
    On<GS2CProtocol_NotifyQuestInfo> NotifyQuestInfoEvent;
    On<GS2CProtocol_NotifyWeeklyQuestInfo> NotifyWeeklyQuestInfoEvent;
    On<GS2CProtocol_NotifyUnlockQuestInfo> NotifyUnlockQuestInfoEvent;
    On<GS2CProtocol_NotifyQuestMileStoneInfo> NotifyQuestMileStoneInfoEvent;
    On<GS2CProtocol_NotifyWeeklyQuestMileStoneInfo> NotifyWeeklyQuestMileStoneInfoEvent;
    On<GS2CProtocol_NotifyUnlockQuestMileStoneInfo> NotifyUnlockQuestMileStoneInfoEvent;
    On<GS2CProtocol_ResetDailyQuestAck> ResetDailyQuestAckEvent;
    On<GS2CProtocol_NotifyBeginnerQuestEventInfo> NotifyBeginnerQuestEventInfoEvent;
    On<GS2CProtocol_NotifyBeginnerQuestInfo> NotifyBeginnerQuestInfoEvent;
    On<GS2CProtocol_NotifyBeginnerQuestMileStoneInfo> NotifyBeginnerQuestMileStoneInfoEvent;

    On<GS2CProtocol_JoinEventAck> JoinEventAckEvent;
    On<GS2CProtocol_NotifyRushEventInfo> NotifyRushEventInfoEvent;
    On<GS2CProtocol_NotifyEventRankingRewardInfo> NotifyEventRankingRewardInfoEvent;
    On<GS2CProtocol_NotifyEventMilestoneRewardInfo> NotifyEventMilestoneRewardInfoEvent;
    On<GS2CProtocol_ReceiveEventRewardAck> ReceiveEventRewardAckEvent;
    On<GS2CProtocol_NotifyMastersEventInfo> NotifyMastersEventInfoEvent;
    On<GS2CProtocol_NotifyBeginnerMastersEventInfo> NotifyBeginnerMastersEventInfoEvent;

    On<GS2CProtocol_SearchTrophyRankingAck> SearchTrophyRankingAckEvent;
    On<GS2CProtocol_SearchFishTopRankerAck> SearchFishTopRankerAckEvent;
    On<GS2CProtocol_SearchQuestRankingAck> SearchQuestRankingAckEvent;
    On<GS2CProtocol_SearchFishRankingAck> SearchFishRankingAckEvent;
    On<GS2CProtocol_SearchRushRankingAck> SearchRushRankingAckEvent;
    On<GS2CProtocol_SearchRushMyRankAck> SearchRushMyRankAckEvent;
    On<GS2CProtocol_SearchMastersRankingAck> SearchMastersRankingAckEvent;
    On<GS2CProtocol_SearchMastersMyRankAck> SearchMastersMyRankAckEvent;
    On<GS2CProtocol_SearchWeeklyQuestRankingAck> SearchWeeklyQuestRankingAckEvent;
    On<GS2CProtocol_SearchQuestMyRankAck> SearchQuestMyRankAckEvent;
    On<GS2CProtocol_SearchWeeklyQuestMyRankAck> SearchWeeklyQuestMyRankAckEvent;
    On<GS2CProtocol_SearchBeginnerMastersRankingAck> SearchBeginnerMastersRankingAckEvent;
    On<GS2CProtocol_SearchBeginnerMastersMyRankAck> SearchBeginnerMastersMyRankAckEvent;
    On<GS2CProtocol_NotifyRefreshRushRankingInfo> NotifyRefreshRushRankingInfoEvent;
    On<GS2CProtocol_NotifyRefreshMastersRankingInfo> NotifyRefreshMastersRankingInfoEvent;
    On<GS2CProtocol_NotifyRefreshBeginnerMastersRankingInfo> NotifyRefreshBeginnerMastersRankingInfoEvent;
};
