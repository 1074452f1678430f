/*
 * Turns the arguments of each named sender into a request record, or a bare id when there is
 * nothing to carry, and hands it to `FishingNetwork::Send`. That method calls `RaiseBlocker` on
 * both sides of the hand-over to `CNetworkManager`, so the catalogue, not the sender, decides
 * whether input is held back. The dispatch table calls `UnblockHandler` when the catalogued answer
 * arrives. Some senders also raise an event or keep a flag around the send, and there the order
 * matters.
 */
#include "messages/Catalogue.h"
#include "protocol/BlockingRequests.h"
#include "protocol/CNetworkManager.h"
#include "protocol/FishingNetwork.h"
#include "protocol/PlayerPrompts.h"

namespace {

// `BlockAndDarken` takes 0 as no limit, so a `Dark` blocker stays until it is lowered.
constexpr float kNoTimeLimit = 0;
// Shared by `Timed` and `Dark`: an answer that comes within the second lowers the blocker before
// the screen darkens.
constexpr float kSecondsBeforeDark = 1;
// Goes only with `Timed` blockers; `Dark` ones pass `kNoTimeLimit`.
constexpr float kLinkTimeLimit = 15;

/// Raises the blocker that the catalogue gives a request: `before` the request leaves, or after.
void RaiseBlocker(EProtocolID request, bool before) {
    const std::optional<BlockingRequest> blocking = FindBlockingRequest(request);
    // A request that the catalogue does not list counts as `ByCaller`, which matches none of the
    // tests below, so nothing is raised for it here.
    const Blocker blocker = blocking ? blocking->blocker : Blocker::ByCaller;
    PlayerPrompts& prompts = Service<PlayerPrompts>();
    // A request comes through here twice, and the tests exclude one another, so at most one
    // blocker goes up. A `Dark` request passes the first call untouched and gets
    // `BlockAndDarken(0, 1)` on the second; a `Timed` one gets `BlockAndDarken(15, 1)` on the
    // first and nothing on the second.
    if (before && blocker == Blocker::Plain) prompts.Block();
    if (before && blocker == Blocker::Timed) prompts.BlockAndDarken(kLinkTimeLimit, kSecondsBeforeDark);
    if (!before && blocker == Blocker::Dark) prompts.BlockAndDarken(kNoTimeLimit, kSecondsBeforeDark);
}

// Lets the senders below, which belong to other classes, reach the singleton with a plain `Send`.
// `Request` is either a record, which becomes an `EncodedRecord` on its way into the member
// `Send`, or an `EProtocolID`, which picks the overload without a record.
template <class Request>
void Send(const Request& request) {
    FishingNetwork::Instance().Send(request);
}

}  // namespace

void FishingNetwork::Send(EncodedRecord request) {
    // Copied out first, because the request is moved into the manager and the second
    // `RaiseBlocker` still needs the id.
    const EProtocolID id = request.option.id;
    RaiseBlocker(id, true);
    CNetworkManager::Instance().SendProtocol(std::move(request));
    RaiseBlocker(id, false);
}

void FishingNetwork::Send(EProtocolID request) {
    RaiseBlocker(request, true);
    CNetworkManager::Instance().SendProtocol(request);
    RaiseBlocker(request, false);
}

void TackleRequests::SendUseLureReq(int lureID) { Send(C2GSProtocol_UseLureReq{.LureID = lureID}); }

void TackleRequests::SendLevelUpLureReq(int lureID) { Send(C2GSProtocol_LevelUpLureReq{.LureID = lureID}); }

void FishingRequests::SendStartGameReq(EGameMode gameMode, EResultCasting resultCasting, int usingLureID) {
    // Starts empty and is filled through the reference by whoever answers `CollectingBoosters`;
    // the request carries just what they leave in it.
    std::vector<uint8_t> boosters;
    CollectingBoosters(boosters);
    Send(C2GSProtocol_StartGameReq{.GameMode = gameMode,
                                   .ResultCasting = resultCasting,
                                   .UsingLureID = usingLureID,
                                   .UsingBoosterIDs = std::move(boosters)});
    // Raised after the request was handed to the manager, so listeners run once any blocker is
    // already up.
    StartGameSent(gameMode, resultCasting, usingLureID);
}

void FishingRequests::SendReTryHookReq() { Send(C2GSProtocol::ReTryHookReq); }

void FishingRequests::SendEndGameReq(bool isHook, EFishingFailureReason failureReason) {
    Send(C2GSProtocol_EndGameReq{.IsHook = isHook, .FailureReason = failureReason});
}

void TackleRequests::SendLevelUpEquipReq(int64_t equipID, const std::vector<int64_t>& materials) {
    Send(C2GSProtocol_LevelUpEquipReq{.EquipID = equipID, .Materials = materials});
}

void TackleRequests::SendDrawEquipAddOnReq(int64_t equipID, uint8_t addOnID, bool isTryOne) {
    // Kept before the send, so the flag is in place by the time an answer is handled. The next
    // draw overwrites it, so it describes the latest request alone.
    m_bIsTryOneDrawEquipAdd = isTryOne;
    Send(C2GSProtocol_DrawEquipAddOnReq{.AddOnID = addOnID, .EquipID = equipID, .IsTryOne = isTryOne});
}

void TackleRequests::SendUpgradePreminumLicenseReq(uint8_t licenseID) {
    Send(C2GSProtocol_UpgradePreminumLicenseReq{.LicenseID = licenseID});
}

void TackleRequests::SendDrawLicenseAddOnReq(uint8_t licenseID, uint8_t slot, bool isTryOne) {
    Send(C2GSProtocol_DrawLicenseAddOnReq{.LicenseID = licenseID, .Slot = slot, .IsTryOne = isTryOne});
}

void TackleRequests::SendApplyLicenseAddOnReq(uint8_t sequenceNum) {
    // `TransID` goes out as 0 whatever the sequence number; the caller has no say in it.
    Send(C2GSProtocol_ApplyLicenseAddOnReq{.SequenceNum = sequenceNum, .TransID = 0});
}

void PlayerRequests::SendCheckInterlockedPlatformReq(EPlatform platformType, const std::string& platformID) {
    Send(C2GSProtocol_CheckInterlockedPlatformReq{.PlatformType = platformType, .PlatformID = platformID});
}

void PlayerRequests::SendInterlockPlatformReq(EPlatform platformType, const std::string& platformID,
                                              const std::string& firstName, const std::string& lastName) {
    Send(C2GSProtocol_InterlockPlatformReq{
        .PlatformType = platformType, .PlatformID = platformID, .FirstName = firstName, .LastName = lastName});
}

void PlayerRequests::SendChangeABTestConfigReq(int id, int64_t groupID) {
    // The record's field takes an `int32_t`, so `groupID` has to lie within that range to arrive
    // unchanged.
    Send(C2GSProtocol_ChangeABTestConfigReq{.ID = id, .GroupID = static_cast<int32_t>(groupID)});
}

void PlayerRequests::SendNotifyCompleteTutorialStep(int tutorialStep) {
    Send(C2GSProtocol_NotifyCompleteTutorialStep{.TutorialStep = tutorialStep});
}

void PlayerRequests::SendNotifyRetentionInfo(int retentionMinute) {
    Send(C2GSProtocol_NotifyRetentionInfo{.RetentionMinute = retentionMinute});
}

// The record carries the whole consent, so a caller that changes one setting has to pass the
// current values of the others too, as `GDPRManager::ToggleTargetedAds` does.
void PlayerRequests::SendChangePlayerPrivacyPolicyReq(EPrivacyPolicyType policyType, bool isUnder16,
                                                      bool isAllowTargetedVideoAds, bool isCheckPrivacyPolicy) {
    Send(C2GSProtocol_ChangePlayerPrivacyPolicyReq{.PolicyType = policyType,
                                                   .IsUnder16 = isUnder16,
                                                   .IsAllowTargetedVideoAds = isAllowTargetedVideoAds,
                                                   .IsCheckPrivacyPolicy = isCheckPrivacyPolicy});
}

void PlayerRequests::SendChangePushConfigLevelReq(EPushConfigLevel level) {
    Send(C2GSProtocol_ChangePushConfigLevelReq{.PushConfigLevel = level});
}

void PlayerRequests::SendCheatReq(ECheatCommand command, const OrderedMap<std::string, std::string>& parameters) {
    Send(C2GSProtocol_CheatReq{.Command = command, .Parameters = parameters});
}

void BattleRequests::SendNotifySearchBattleReq(EBattleSearchType searchType, int searchID) {
    Send(C2GSProtocol_NotifySearchBattle{.SearchType = searchType, .SearchID = searchID});
}

void BattleRequests::SendNotifyCancelBattleReq() { Send(C2GSProtocol::NotifyCancelBattle); }

void BattleRequests::SendJoinBattleRoomReq(int64_t roomID) { Send(C2GSProtocol_JoinBattleRoomReq{.RoomID = roomID}); }

void BattleRequests::SendNotifyReadyOKReq() { Send(C2GSProtocol::NotifyReadyOK); }

void BattleRequests::SendNotifyPickLureReq(int lureID) { Send(C2GSProtocol_NotifyPickLure{.LureID = lureID}); }

// The first argument is not sent; the request carries `chatID` alone.
void BattleRequests::SendNotifySendChatReq(int64_t /*pid*/, uint8_t chatID) {
    Send(C2GSProtocol_NotifySendChat{.ChatID = chatID});
}

void BattleRequests::SendNotifyLeaveBattleRoomReq() { Send(C2GSProtocol::NotifyLeaveBattleRoom); }

void ShopRequests::SendReceivePopUpGiftReq(int64_t giftID) { Send(C2GSProtocol_ReceivePopUpGiftReq{.GiftID = giftID}); }

void ShopRequests::SendRequestRewardReq(int rewardID) { Send(C2GSProtocol_RequestRewardReq{.RewardID = rewardID}); }

void ShopRequests::SendUnlockWinningPackReq(uint8_t slot) { Send(C2GSProtocol_UnlockWinningPackReq{.Slot = slot}); }

void ShopRequests::SendOpenPackReq(EPackType packType, uint8_t slot) {
    Send(C2GSProtocol_OpenPackReq{.PackType = packType, .Slot = slot});
}

void ShopRequests::SendImmediateOpenWinningPackReq(uint8_t slot) {
    Send(C2GSProtocol_ImmediateOpenWinningPackReq{.Slot = slot});
}

void ShopRequests::SendCheckIAPReq(int productID) { Send(C2GSProtocol_CheckIAPReq{.ProductID = productID}); }

void ShopRequests::SendBuyProductReq(int productID, const std::shared_ptr<CInAppPurchaseInfo>& purchaseInfo) {
    // Writes into the caller's shared object, so the caller sees the new `PurchaseType` too. A
    // null `purchaseInfo` skips this step and goes into the request as null.
    if (purchaseInfo) purchaseInfo->PurchaseType = EInAppPurchaseType::GOOGLE;
    Send(C2GSProtocol_BuyProductReq{.ProductID = productID, .PurchaseInfo = purchaseInfo});
}

void ShopRequests::SendNotifySyncShop() { Send(C2GSProtocol::NotifySyncShop); }

void ShopRequests::SendBuyCurationReq(uint8_t slot) { Send(C2GSProtocol_BuyCurationReq{.Slot = slot}); }

void ShopRequests::SendBuyDailyOfferReq(EDailyOfferSlot slot) { Send(C2GSProtocol_BuyDailyOfferReq{.Slot = slot}); }

void EventRequests::SendJoinEventReq(EEventType eventType) { Send(C2GSProtocol_JoinEventReq{.EventType = eventType}); }

void EventRequests::SendNotifyEventCheckReward(EEventType eventType) {
    // Nothing is sent while `IsShowingEventRewards` answers true. When that callback is unset, the
    // first test stops it from being called and the request goes out.
    if (IsShowingEventRewards && IsShowingEventRewards()) return;
    Send(C2GSProtocol_NotifyEventCheckReward{.EventType = eventType});
}

void EventRequests::SendNotifyUnlcokEventCheckReward() { Send(C2GSProtocol::NotifyUnlockEventCheckReward); }

void EventRequests::SendReceiveEventRewardReq(EEventType eventType, EEventRewardType rewardType, int64_t roundID) {
    // Listeners hear of the claim before the request leaves, so whatever they note down is ready
    // before the answer.
    ClaimingEventReward(eventType, rewardType);
    Send(C2GSProtocol_ReceiveEventRewardReq{.EventType = eventType, .RewardType = rewardType, .RoundID = roundID});
}

void EventRequests::SendReceiveUnlockEventRewardReq(int mapID) {
    // The request itself names only a map, so the claim is announced under this fixed pair.
    ClaimingEventReward(EEventType::UNLOCKQUEST, EEventRewardType::MILESTONE);
    // The map id travels as a `uint8_t`, so it has to lie between 0 and 255.
    Send(C2GSProtocol_ReceiveUnlockEventRewardReq{.MapID = static_cast<uint8_t>(mapID)});
}

void EventRequests::SendQuestMilestoneRewardReq(EEventType eventType, uint8_t id, int rewardOrderID) {
    Send(C2GSProtocol_QuestMilestoneRewardReq{.EventType = eventType, .ID = id, .RewardOrderID = rewardOrderID});
}

void EventRequests::SendResetDailyQuestReq(EEventType eventType) {
    Send(C2GSProtocol_ResetDailyQuestReq{.EventType = eventType});
}

void EventRequests::SendSearchQuestRankingReq() { Send(C2GSProtocol::SearchQuestRankingReq); }

void EventRequests::SearchWeeklyQuestRankingReq() { Send(C2GSProtocol::SearchWeeklyQuestRankingReq); }

void EventRequests::SearchQuestMyRankReq() { Send(C2GSProtocol::SearchQuestMyRankReq); }

void EventRequests::SearchWeeklyQuestMyRankReq() { Send(C2GSProtocol::SearchWeeklyQuestMyRankReq); }

void EventRequests::SendSearchMastersRankingReq(bool isEndFishingRank) {
    // The argument travels unchanged as `IsInOutRank`, the field name that the rush ranking
    // request uses too.
    Send(C2GSProtocol_SearchMastersRankingReq{.IsInOutRank = isEndFishingRank});
}

void EventRequests::SendSearchMastersMyRankReq() { Send(C2GSProtocol::SearchMastersMyRankReq); }

void EventRequests::SendSearchBeginnerMastersRankingReq(bool isEndFishingRank) {
    Send(C2GSProtocol_SearchBeginnerMastersRankingReq{.IsInOutRank = isEndFishingRank});
}

void EventRequests::SendSearchBeginnerMastersMyRankReq() { Send(C2GSProtocol::SearchBeginnerMastersMyRankReq); }

void EventRequests::SendSearchRushRankingReq(bool isInOutRank) {
    Send(C2GSProtocol_SearchRushRankingReq{.IsInOutRank = isInOutRank});
}

void EventRequests::SendSearchRushMyRankReq() { Send(C2GSProtocol::SearchRushMyRankReq); }
