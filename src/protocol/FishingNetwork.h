#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "base/time/DateTime.h"
#include "core/SingletonComponent.h"
#include "messages/Enums.h"
#include "messages/ErrorCode.h"
#include "messages/Fwd.h"
#include "net/wire/CMessage.h"
#include "protocol/news/EventNews.h"
#include "protocol/news/FishingNews.h"
#include "protocol/news/PlayerNews.h"
#include "protocol/news/QuestNews.h"
#include "protocol/news/ShopNews.h"
#include "protocol/news/TackleNews.h"

/// The game's end of the conversation with its server: it pumps the connection, logs in and sends every request.
///
/// The answers are routed to their managers in `app/wiring`, which also raises the news of each feature that this
/// class gathers. A screen that only listens includes the feature's header of `protocol/news/`.
class FishingNetwork : public SingletonComponent<FishingNetwork>,
                       public FishingNews,
                       public TackleNews,
                       public ShopNews,
                       public QuestNews,
                       public EventNews,
                       public PlayerNews {
public:
    using SingletonComponent<FishingNetwork>::Instance;

    DateTime ServerTime() const;
    /// From a lost session or a refused login until the next successful login.
    bool IsLeaveServer() const { return m_bIsLeaveServer; }
    /// What the last rod add-on draw asked for.
    bool IsTryOneDrawEquipAdd() const { return m_bIsTryOneDrawEquipAdd; }

    /// The login follows by itself once the session is joined.
    void Connect(const std::string& serverUri, bool bIsChangeServer);
    void Login();
    void OnDisconnectOk();

    /// Sends any request, and raises the blocker that `FOR_EACH_BLOCKING_REQUEST` gives it until its answer comes. The
    /// senders below use it.
    void Send(EncodedRecord request);
    /// The same for a request that has no record.
    void Send(EProtocolID request);

    // Fishing and tackle
    void SendUseLureReq(int lureID);
    void SendLevelUpLureReq(int lureID);
    void SendStartGameReq(EGameMode gameMode, EResultCasting resultCasting, int usingLureID);
    void SendReTryHookReq();
    void SendEndGameReq(bool isHook, EFishingFailureReason failureReason);
    void SendLevelUpEquipReq(int64_t equipID, const std::vector<int64_t>& materials);
    void SendDrawEquipAddOnReq(int64_t equipID, uint8_t addOnID, bool isTryOne);
    void SendUpgradePreminumLicenseReq(uint8_t licenseID);
    void SendDrawLicenseAddOnReq(uint8_t licenseID, uint8_t slot, bool isTryOne);
    void SendApplyLicenseAddOnReq(uint8_t sequenceNum);

    // Account and settings
    void SendCheckInterlockedPlatformReq(EPlatform platformType, const std::string& platformID);
    void SendInterlockPlatformReq(EPlatform platformType, const std::string& platformID, const std::string& firstName,
                                  const std::string& lastName);
    void SendChangeABTestConfigReq(int id, int64_t groupID);
    void SendNotifyCompleteTutorialStep(int tutorialStep);
    void SendNotifyRetentionInfo(int retentionMinute);
    void SendChangePlayerPrivacyPolicyReq(EPrivacyPolicyType policyType, bool isUnder16, bool isAllowTargetedVideoAds,
                                          bool isCheckPrivacyPolicy);
    void SendChangePushConfigLevelReq(EPushConfigLevel level);
    void SendCheatReq(ECheatCommand command, const OrderedMap<std::string, std::string>& parameters);

    // Battle
    void SendNotifySearchBattleReq(EBattleSearchType searchType, int searchID);
    void SendNotifyCancelBattleReq();
    void SendJoinBattleRoomReq(int64_t roomID);
    void SendNotifyReadyOKReq();
    void SendNotifyPickLureReq(int lureID);
    void SendNotifySendChatReq(int64_t pid, uint8_t chatID);
    void SendNotifyLeaveBattleRoomReq();

    // Gifts, packs and the shop
    void SendReceivePopUpGiftReq(int64_t giftID);
    void SendRequestRewardReq(int rewardID);
    void SendUnlockWinningPackReq(uint8_t slot);
    void SendOpenPackReq(EPackType packType, uint8_t slot);
    void SendImmediateOpenWinningPackReq(uint8_t slot);
    void SendCheckIAPReq(int productID);
    void SendBuyProductReq(int productID, const std::shared_ptr<CInAppPurchaseInfo>& purchaseInfo);
    void SendNotifySyncShop();
    void SendBuyCurationReq(uint8_t slot);
    void SendBuyDailyOfferReq(EDailyOfferSlot slot);

    // Quests and events
    void SendJoinEventReq(EEventType eventType);
    void SendNotifyEventCheckReward(EEventType eventType);
    void SendNotifyUnlcokEventCheckReward();
    void SendReceiveEventRewardReq(EEventType eventType, EEventRewardType rewardType, int64_t roundID);
    void SendReceiveUnlockEventRewardReq(int mapID);
    void SendQuestMilestoneRewardReq(EEventType eventType, uint8_t id, int rewardOrderID);
    void SendResetDailyQuestReq(EEventType eventType);

    // Rankings
    void SendSearchQuestRankingReq();
    void SearchWeeklyQuestRankingReq();
    void SearchQuestMyRankReq();
    void SearchWeeklyQuestMyRankReq();
    void SendSearchMastersRankingReq(bool isEndFishingRank);
    void SendSearchMastersMyRankReq();
    void SendSearchBeginnerMastersRankingReq(bool isEndFishingRank);
    void SendSearchBeginnerMastersMyRankReq();
    void SendSearchRushRankingReq(bool isInOutRank);
    void SendSearchRushMyRankReq();

    // What the senders need of the features above them
    Callback<std::vector<uint8_t>&> CollectingBoosters;
    Event<EGameMode, EResultCasting, int> StartGameSent;
    Event<EEventType, EEventRewardType> ClaimingEventReward;
    std::function<bool()> IsShowingEventRewards;

private:
    void OnAwake() override;
    void OnFrame() override;
    void OnWoken();

    void OnJoinServer();
    void OnLeaveServer();
    void OnlineServer();
    void OfflineServer();
    void OnLoginAckEvent(const GS2CProtocol_LoginAck& ack);
    void OpenPopupDisconnect();

    bool m_bIsLeaveServer = false;
    bool m_bIsTryOneDrawEquipAdd = false;
};
