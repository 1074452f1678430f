/*
 * Fills the network manager's events for shop, pack, gift and reward messages with handlers that
 * mostly pass the content to the manager that keeps it. The managers in turn raise requests such
 * as PackResultWanted or TempShopWanted, and the listeners added here fill the matching popup and
 * then play it. The same wiring gives the push manager functions that ask about packs and quests,
 * and it prepares or clears the shop's managers when the account logs in or is cleared.
 */
#include "app/wiring/ShopWiring.h"

#include "app/wiring/Answers.h"
#include "core/UIManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "messages/AccountMessages.h"
#include "messages/RewardMessages.h"
#include "messages/ShopMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"
#include "protocol/news/ShopNews.h"
#include "protocol/platform/push/PushManager.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"
#include "shop/GiftManager.h"
#include "shop/PackManager.h"
#include "shop/RewardManager.h"
#include "shop/ShopManager.h"
#include "shop/screens/PanelPopupPackResult.h"
#include "shop/screens/PanelPopupPurchaseCoin.h"
#include "shop/screens/PanelShop.h"
#include "tackle/screens/PanelPopupBoosterBuy.h"
#include "tackle/screens/PanelPopupLureBuy.h"

namespace {

ShopNews& Network() { return ShopNews::Instance(); }

void OnReceivePopUpGiftAckEvent(const GS2CProtocol_ReceivePopUpGiftAck& ack) {
    // This event carries the code and the gift's ID and is raised on a refusal too, so its
    // listeners must read the code. The one below is raised after it, on success only.
    Network().GiftPopupDelegateEvent(ack.ErrorCode, ack.GiftID);
    if (Succeeded(ack.ErrorCode)) Network().OnGiftReciveDelegateEvent();
}

void OnNotifyPopUpGiftInfoEvent(const GS2CProtocol_NotifyPopUpGiftInfo& notice) {
    GiftManager::Instance().SetPopupGiftList(notice.PopUpGiftInfos);
}

void OnNotifyRewardInfoEvent(const GS2CProtocol_NotifyRewardInfo& notice) {
    RewardManager::Instance().SetRewardInfos(notice.RewardInfos);
}

void OnRequestRewardAckEvent(const GS2CProtocol_RequestRewardAck& ack) {
    // The reward manager gets the bare code and decides what follows; no notice is raised here.
    RewardManager::Instance().RequestRewardAck(ack.ErrorCode);
}

void OnCheckIAPAck(const GS2CProtocol_CheckIAPAck& ack) { ShopManager::Instance().OnProductCheck(ack.ErrorCode); }

void OnBuyProductAck(const GS2CProtocol_BuyProductAck& ack) {
    // The shop manager handles the answer first, so that the listeners of the refresh and the
    // banner run after it. Both refreshes happen whatever the code says.
    ShopManager::Instance().OnBuyProduct(ack.ErrorCode);
    Network().OnShopRefreshDelegateEvent();
    UIManager::Instance().MainBannerRefresh();
}

/// Curation and daily-offer purchases: the notice on a refusal, and the shop refreshed either way.
template <class Ack>
void OnShopPurchaseAck(const Ack& ack) {
    Succeeded(ack.ErrorCode);
    Network().OnShopRefreshDelegateEvent();
}

void OnBuyCurationAck(const GS2CProtocol_BuyCurationAck& ack) { OnShopPurchaseAck(ack); }
void OnBuyDailyOfferAck(const GS2CProtocol_BuyDailyOfferAck& ack) { OnShopPurchaseAck(ack); }

void OnNotifyCurationInfo(const GS2CProtocol_NotifyCurationInfo& notice) {
    ShopManager::Instance().SetCurationinfo(notice.CurationInfo);
}

void OnNotifyDailyOfferInfo(const GS2CProtocol_NotifyDailyOfferInfo& notice) {
    ShopManager::Instance().SetDailyOfferInfo(notice.DailyOfferInfo);
}

void OnNotifyPlayerPurchaseHistoryEvent(const GS2CProtocol_NotifyPlayerPurchaseHistory& notice) {
    ShopManager::Instance().SetPurchaseHistories(notice.PurchaseHistories);
}

void OnNotifyStarterOfferInfoEvent(const GS2CProtocol_NotifyStarterOfferInfo& notice) {
    ShopManager::Instance().SetStarterOfferInfo(notice.StarterOfferInfo);
}

// These are plain assignments, one handler for each message, unlike the Add calls below, which
// join a list of listeners.
void RouteShop(CNetworkManager& net) {
    net.CheckIAPAckEvent = &OnCheckIAPAck;
    net.BuyProductAckEvent = &OnBuyProductAck;
    net.BuyCurationAckEvent = &OnBuyCurationAck;
    net.BuyDailyOfferAckEvent = &OnBuyDailyOfferAck;
    net.NotifyCurationInfoEvent = &OnNotifyCurationInfo;
    net.NotifyDailyOfferInfoEvent = &OnNotifyDailyOfferInfo;
    net.NotifyPlayerPurchaseHistoryEvent = &OnNotifyPlayerPurchaseHistoryEvent;
    net.NotifyStarterOfferInfoEvent = &OnNotifyStarterOfferInfoEvent;
}

void RoutePacks(CNetworkManager& net) {
    // To turns a member function of the pack manager into a handler for the event, so these
    // messages need no function of their own in this file.
    net.NotifyWinningPackInfoEvent = To(&PackManager::OnNotifyWinningPackInfoEvent);
    net.NotifyOpenPackInfoEvent = To(&PackManager::OnNotifyOpenPackInfoEvent);
    net.NotifyFlagPackInfoEvent = To(&PackManager::OnNotifyFlagPackInfoEvent);
    net.NotifyFreePackInfoEvent = To(&PackManager::OnNotifyFreePackInfoEvent);
    net.NotifyOpenPackageInfoEvent = To(&PackManager::OnNotifyOpenPackageInfoEvent);
    // The pack manager reads each answer's code itself.
    net.UnlockWinningPackAckEvent = To(&PackManager::OnUnlockWinningPackAckEvent);
    net.OpenPackAckEvent = To(&PackManager::OnOpenPackAckEvent);
    net.ImmediateOpenWinningPackAckEvent = To(&PackManager::OnImmediateOpenWinningPackAckEvent);
}

void RouteGifts(CNetworkManager& net) {
    net.ReceivePopUpGiftAckEvent = &OnReceivePopUpGiftAckEvent;
    net.NotifyPopUpGiftInfoEvent = &OnNotifyPopUpGiftInfoEvent;
    // Nothing asks for every gift at once; its answer is dropped.
    net.ReceiveAllPopUpGiftAckEvent = nullptr;
    net.NotifyRewardInfoEvent = &OnNotifyRewardInfoEvent;
    net.RequestRewardAckEvent = &OnRequestRewardAckEvent;
}

/// Opened packs and packages with nobody waiting for them go to the presentation, behind the one it shows.
void PresentPacks(PackManager& packs) {
    // The panel is looked up when a pack arrives, not while the wiring runs. The listeners below
    // capture this small function by copy, because they outlive the call to PresentPacks.
    const auto panel = [] { return PanelRegistry::Instance().Get<PanelPopupPackResult>(); };
    packs.PackResultWanted.Add([panel](const CPackItemInfo& pack) {
        const Ref<PanelPopupPackResult> popup = panel();
        popup->SetPackInfo(pack.PackID, pack.ItemInfos, nullptr);
        // A popup already on screen has just been given the pack and must not be refreshed or
        // played again, which would disturb what it is showing. Otherwise its content is updated
        // first and then it plays.
        if (popup->ActiveSelf()) return;
        popup->UpdatePackInfo();
        UIPopupPanelManager::PlayPopup(popup);
    });
    packs.PackageResultWanted.Add([panel](const CPackageItemInfo& package) {
        const Ref<PanelPopupPackResult> popup = panel();
        // The popup gets its own shared copy of the package, so it does not depend on how long the
        // event's argument lives.
        popup->SetPackageInfo(std::make_shared<CPackageItemInfo>(package), nullptr);
        if (popup->ActiveSelf()) return;
        popup->UpdatePackageInfo();
        UIPopupPanelManager::PlayPopup(popup);
    });
}

/// The reminders that the device shows while the game is away.
void FeedPushes(PushManager::Sources& sources) {
    // The sources are functions, not values, so each call reads the managers' state at that
    // moment.
    sources.isFreePackReady = [] { return PackManager::Instance().GetFreePackCount() > 0; };
    sources.freePackRecharges = [] {
        std::vector<double> seconds;
        // The server's time is read once, so that every slot is measured from the same moment. A
        // slot that recharges 90 seconds from now gives 90, and one whose time has passed gives a
        // negative number, which is not filtered out here.
        const DateTime now = CNetworkManager::Instance().ServerTime();
        for (const auto& slot : PackManager::Instance().ListFreePackInfos())
            seconds.push_back((slot->NextRechargeTime - now).TotalSeconds());
        return seconds;
    };
    sources.winningPackOpenSeconds = []() -> std::optional<int64_t> {
        int packID = 0;
        const int64_t seconds = PackManager::Instance().GetObtainWinPackRemainingTime(packID);
        // The pack's ID starts at 0 and the call above may fill it. A result of 0 seconds, or an
        // ID still at 0, means there is nothing to remind of: 3600 seconds with ID 5 gives 3600,
        // but with ID 0 gives no value.
        if (seconds == 0 || packID == 0) return std::nullopt;
        return seconds;
    };
    sources.isWinningPackOpenable = [] { return PackManager::Instance().IsPossibleOpenWinPack(); };
    sources.isFlagPackReady = [] {
        const PackManager& packs = PackManager::Instance();
        // Both conditions must hold. If the configured amount were 10, then 10 flags would be
        // enough and 9 would not, and once the day's limit is reached no number of flags counts.
        return !packs.IsFlagPackDayLimit() &&
               packs.FlagPackInfo().Flag >= DataManager::Instance().GetCommonConfig<int>("FlagAmountForPack");
    };
    sources.isQuestRewardReady = [] {
        QuestManager& quests = QuestManager::Instance();
        const int map = AccountManager::Instance().MaxUnLockMap();
        // One waiting reward of the three kinds is enough, and the checks stop at the first one
        // found. The unlock quests are checked for the account's map, while the normal and weekly
        // ones pass -1 in its place.
        return quests.IsMileStoneRewardCheck(EEventType::NORMALQUEST, -1) ||
               quests.IsMileStoneRewardCheck(EEventType::WEEKLYQUEST, -1) ||
               quests.IsMileStoneRewardCheck(EEventType::UNLOCKQUEST, map);
    };
}

/// The shop's screen follows the lobby's shop page, the temp shop opens where coins or gold bars run short, and the
/// shop's booster bundles and curation slots open the tackle's buy popups.
void OpenScreens(ShopManager& shop) {
    shop.ShopScreenWanted.Add([](bool isActive) {
        const Ref<PanelShop> screen = PanelRegistry::Instance().Get<PanelShop>();
        if (isActive) {
            // Hiding is asked of an active screen only, so a request to close a shop that is not
            // open does nothing.
            UIPopupPanelManager::PlayPopup(screen);
        } else if (screen->ActiveSelf()) {
            screen->OutNow();
        }
    });
    shop.BoosterBundleWanted.Add([](const CRefShopProduct& product) {
        const Ref<PanelPopupBoosterBuy> popup = PanelRegistry::Instance().Get<PanelPopupBoosterBuy>();
        // The popup keeps a pointer to the product, not a copy, so the product must stay alive and
        // in place for as long as the popup reads it.
        popup->m_ProductInfo = &product;
        UIPopupPanelManager::PlayPopup(popup);
    });
    shop.TempShopWanted.Add([](ESectionType type) {
        const Ref<PanelPopupPurchaseCoin> popup = PanelRegistry::Instance().Get<PanelPopupPurchaseCoin>();
        // The section is set before the popup plays, so that it opens on the right one.
        popup->SetInfo(type);
        UIPopupPanelManager::PlayPopup(popup);
    });
    shop.CurationWanted.Add([](const CCurationSlotInfo& slot) {
        const Ref<PanelPopupLureBuy> popup = PanelRegistry::Instance().Get<PanelPopupLureBuy>();
        popup->SetCuration(slot);
        UIPopupPanelManager::PlayPopup(popup);
    });
}

}  // namespace

void WireShop() {
    CNetworkManager& net = CNetworkManager::Instance();
    RouteShop(net);
    RoutePacks(net);
    PresentPacks(PackManager::Instance());
    RouteGifts(net);
    // The sources are passed by reference and filled in place inside the push manager.
    FeedPushes(PushManager::Instance().sources);
    OpenScreens(ShopManager::Instance());
    AccountManager& account = AccountManager::Instance();
    account.LoggedIn.Add([](const GS2CProtocol_LoginAck&) {
        // Gifts are set up before in-app purchases, and again at each login.
        GiftManager::Instance().InitGift();
        ShopManager::Instance().InAppInit();
    });
    // Clearing the account resets all four managers, so that no packs, offers, gifts or rewards of
    // one account are left for the next.
    account.Cleared.Add([] {
        PackManager::Instance().Init();
        ShopManager::Instance().ClearShopInfo();
        GiftManager::Instance().Clear();
        RewardManager::Instance().Init();
    });
}
