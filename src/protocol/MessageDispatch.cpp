// CNetworkManager's dispatch table. It has a file of its own because it alone needs every record.

#include "messages/Catalogue.h"
#include "net/session/CProtocolMethodManager.h"
#include "protocol/CNetworkManager.h"

namespace {

using WhenAbsent = CProtocolMethod::WhenAbsent;

/// Raises whatever `event` holds when the message comes.
template <class Record>
CProtocolMethod Raising(const Callback<const Record&>& event, WhenAbsent whenAbsent) {
    return CProtocolMethod::For<Record>(std::cref(event), whenAbsent);
}

}  // namespace

ProtocolDeclarations CNetworkManager::Declarations() {
    ProtocolDeclarations game;
#define REQUEST_NAME(name, id) {C2GSProtocol::name, "C2GSProtocol." #name},
#define SERVER_MESSAGE_NAME(name, id) {GS2CProtocol::name, "GS2CProtocol." #name},
    // clang-format off
    game.names = {
        FOR_EACH_REQUEST(REQUEST_NAME)
        FOR_EACH_BODYLESS_REQUEST(REQUEST_NAME)
        FOR_EACH_SERVER_MESSAGE(SERVER_MESSAGE_NAME)
    };
    // clang-format on

    auto& methods = game.contentsMethods;
    methods = {
        CProtocolMethod::For<GS2CProtocol_LoginAck>([this](const auto& ack) { OnLoginAck(ack); }),
        CProtocolMethod::For<GS2CProtocol_NotifyResultSearchBattleInfo>(
            [this](const auto& info) { OnNotifyResultSearchBattleInfo(info); }),
        Raising(NotifyOpenPackageInfoEvent, WhenAbsent::Ignore),
        Raising(NotifyEventRankingRewardInfoEvent, WhenAbsent::Ignore),
        Raising(NotifyRefreshMastersRankingInfoEvent, WhenAbsent::Ignore),
        Raising(NotifyRefreshBeginnerMastersRankingInfoEvent, WhenAbsent::Ignore),
    };
    const auto forward = [&methods](const auto&... events) {
        (methods.push_back(Raising(events, WhenAbsent::Fail)), ...);
    };
    forward(NotifyPlayerInfoEvent, CheatAckEvent, InterlockPlatformAckEvent, CheckInterlockedPlatformAckEvent,
            NotifyPlatformInfoEvent, NotifyRejectInfoEvent, NotifyMapInfoEvent, ChangePlayerPrivacyPolicyAckEvent,
            NotifyPlayerPrivacyPolicyEvent, NotifyPushConfigInfoEvent, ChangePushConfigLevelAckEvent,
            NotifyABTestConfigInfoEvent, ChangeABTestConfigAckEvent);
    forward(StartGameAckEvent, ReTryHookAck, EndGameAckEvent, NotifyFishInfoEvent);
    forward(LevelUpEquipAckEvent, RedrawAddOnAckEvent, NotifyLureInfoEvent, NotifyEquipInfoEvent, UseLureAckEvent,
            LevelUpLureAckEvent, NotifyBoosterInfoEvent, UpgradePreminumLicenseAckEvent, DrawLicenseAddOnAckEvent,
            ApplyLicenseAddOnAckEvent, NotifyLicenseInfoEvent);
    forward(NotifyRewardInfoEvent, RequestRewardAckEvent, ReceivePopUpGiftAckEvent, NotifyPopUpGiftInfoEvent,
            ReceiveAllPopUpGiftAckEvent);
    forward(NotifyOpenPackInfoEvent, OpenPackAckEvent, NotifyWinningPackInfoEvent, NotifyFlagPackInfoEvent,
            UnlockWinningPackAckEvent, ImmediateOpenWinningPackAckEvent, NotifyFreePackInfoEvent);
    forward(CheckIAPAckEvent, BuyProductAckEvent, BuyCurationAckEvent, NotifyCurationInfoEvent,
            NotifyDailyOfferInfoEvent, BuyDailyOfferAckEvent, NotifyPlayerPurchaseHistoryEvent,
            NotifyStarterOfferInfoEvent);
    forward(JoinBattleRoomAckEvent, NotifyReadyToStartEvent, NotifyCandidateLureInfoEvent, NotifySendChatEvent,
            NotifyHookFishInfoEvent, NotifyStartBattleInfoEvent, NotifyResultBattleInfoEvent,
            NotifyGameActionInfoEvent);
    forward(QuestMilestoneRewardAckEvent, NotifyQuestProgressEvent, NotifyQuestEventInfoEvent,
            NotifyWeeklyQuestEventInfoEvent, NotifyUnlockQuestEventInfoEvent, NotifyUnlockEventMilestoneRewardInfoEvent,
            ReceiveUnlockEventRewardAckEvent, NotifyQuestInfoEvent, NotifyWeeklyQuestInfoEvent,
            NotifyUnlockQuestInfoEvent, NotifyQuestMileStoneInfoEvent, NotifyWeeklyQuestMileStoneInfoEvent,
            NotifyUnlockQuestMileStoneInfoEvent, ResetDailyQuestAckEvent, NotifyBeginnerQuestEventInfoEvent,
            NotifyBeginnerQuestInfoEvent, NotifyBeginnerQuestMileStoneInfoEvent);
    forward(JoinEventAckEvent, NotifyRushEventInfoEvent, NotifyEventMilestoneRewardInfoEvent,
            ReceiveEventRewardAckEvent, NotifyMastersEventInfoEvent, NotifyBeginnerMastersEventInfoEvent);
    forward(SearchTrophyRankingAckEvent, SearchFishTopRankerAckEvent, SearchQuestRankingAckEvent,
            SearchFishRankingAckEvent, SearchRushRankingAckEvent, SearchRushMyRankAckEvent,
            SearchMastersRankingAckEvent, SearchMastersMyRankAckEvent, SearchWeeklyQuestRankingAckEvent,
            SearchQuestMyRankAckEvent, SearchWeeklyQuestMyRankAckEvent, SearchBeginnerMastersRankingAckEvent,
            SearchBeginnerMastersMyRankAckEvent, NotifyRefreshRushRankingInfoEvent);
    return game;
}
