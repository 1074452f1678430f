/*
 * Sends purchase requests to the sandbox over the simulated network and checks which messages come
 * back, in what order and with what error codes, and what the balances come to. The fixture wraps
 * the client's event handlers, so that a message is noted first and then handled as usual. Login
 * happens in the constructor, so a test that judges only its own messages calls Forget before it
 * sends, and Wait before it reads.
 */
#include <gmock/gmock.h>

#include "app/wiring/FeatureWiring.h"
#include "base/files/Files.h"
#include "lobby/title/TitleScreens.h"
#include "messages/Catalogue.h"
#include "protocol/AccountManager.h"
#include "protocol/FishingNetwork.h"
#include "refdata/DataManager.h"
#include "shop/ShopManager.h"
#include "shop/screens/PackScreens.h"
#include "tests/support/ConnectedFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsSubsetOf;

// Product ids; in the screen tests the constants of the same names are section ids.
constexpr int kPaidDaily = 6002, kCoins = 2001;

/// A player of the shop's day, and what the sandbox says to it in the order in which it arrives.
struct ShopRulesTest : ConnectedFixture {
    ShopRulesTest() {
        // Set before Connect, so that the account that logs in is already the scenario's.
        servers.scenarios.Set("veteran,shop");
        // The directory is walked in no fixed order, so the tables must not depend on which file
        // is loaded first. DataManager loads after the loop, once they are all in.
        for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "streaming")) {
            if (entry.path().extension() == ".refs") CReferenceManager::Instance().Load(ReadFile(entry.path()).value());
        }
        DataManager::Instance().Load();
        RegisterTitleScreens();
        RegisterPackScreens();
        WireFeatures();
        // Overhear wraps the handler it finds in place, so these lines follow WireFeatures, and
        // they precede Connect so that the login's own messages are heard.
        Overhear(Net().NotifyPlayerPurchaseHistoryEvent);
        Overhear(Net().NotifyStarterOfferInfoEvent);
        Overhear(Net().NotifyDailyOfferInfoEvent);
        Overhear(Net().NotifyCurationInfoEvent);
        Overhear(Net().NotifyPlayerInfoEvent);
        Overhear(Net().NotifyOpenPackageInfoEvent);
        Overhear(Net().BuyProductAckEvent);
        Overhear(Net().BuyDailyOfferAckEvent);
        Connect();
    }

    template <class Record>
    void Overhear(MessageEvents::On<Record>& handler) {
        // The old handler is copied into the lambda before the assignment replaces it; a lambda
        // that looked the handler up later would call itself.
        handler = [this, inner = handler](const Record& record) {
            heard.push_back(Record::Protocol.id);
            // Only records with an ErrorCode field add to codes, so the two lists differ in
            // length: three daily offer requests give three codes, while heard also holds the
            // notifications between them.
            if constexpr (requires { record.ErrorCode; }) codes.push_back(record.ErrorCode);
            if (inner) inner(record);
        };
    }
    void Forget() {
        heard.clear();
        codes.clear();
    }
    // A copy of the account as the sandbox holds it, so call it again after a further purchase.
    sandbox::Account Stored() { return servers.game.Accounts().Find(AccountManager::Instance().PID()).value(); }

    FishingNetwork& network = FishingNetwork::Instance();
    std::vector<EProtocolID> heard;
    std::vector<EErrorCode> codes;
};

TEST_F(ShopRulesTest, ALoginTellsTheHistoryAndTheOffersBeforeTheCurationThatPutsTheShopInStep) {
    const std::vector<EProtocolID> shop{GS2CProtocol::NotifyPlayerPurchaseHistory, GS2CProtocol::NotifyStarterOfferInfo,
                                        GS2CProtocol::NotifyDailyOfferInfo, GS2CProtocol::NotifyCurationInfo};
    // Keeps just the four kinds of interest, in order of arrival, as the login may bring others
    // that are overheard too. Equality then proves both the order and that each came once.
    std::vector<EProtocolID> told;
    std::ranges::copy_if(heard, std::back_inserter(told), [&](EProtocolID id) { return std::ranges::count(shop, id); });
    EXPECT_EQ(told, shop);
    const ShopManager& manager = ShopManager::Instance();
    ASSERT_TRUE(manager.PlayerDailyOfferInfo && manager.StarterOfferInfo);
    EXPECT_EQ(manager.PlayerDailyOfferInfo->SlotInfos.size(), 2U);
    EXPECT_GT(manager.StarterOfferInfo->EndTime, Net().ServerTime());

    // A sync answers with offers that reset later than now, the curation last.
    Forget();
    network.SendNotifySyncShop();
    Wait(1);
    // An exact match: a sync does not repeat the purchase history or the starter offer.
    EXPECT_THAT(heard, ElementsAre(GS2CProtocol::NotifyDailyOfferInfo, GS2CProtocol::NotifyCurationInfo));
    EXPECT_GT(manager.CurationInfo()->NextResetTime, Net().ServerTime());
    EXPECT_GT(manager.PlayerDailyOfferInfo->NextResetTime, Net().ServerTime());
    EXPECT_EQ(manager.CurationInfo()->SlotInfos.size(), 2U) << "the account's slots, not an empty curation";
}

TEST_F(ShopRulesTest, ThePaidDailySlotIsBoughtAsAProductAndItsPackageIsToldBeforeTheAnswer) {
    Forget();
    const int64_t goldBars = AccountManager::Instance().GoldBar(), coins = AccountManager::Instance().Coin();
    // No order goes along, because this product is paid for with gold bars and not through a
    // store.
    network.SendBuyProductReq(kPaidDaily, nullptr);
    Wait(1);
    // The answer comes last, so the balance, the history, the slot and the package's contents have
    // been told by the time it is handled.
    EXPECT_THAT(heard, ElementsAre(GS2CProtocol::NotifyPlayerInfo, GS2CProtocol::NotifyPlayerPurchaseHistory,
                                   GS2CProtocol::NotifyDailyOfferInfo, GS2CProtocol::NotifyOpenPackageInfo,
                                   GS2CProtocol::BuyProductAck));
    EXPECT_EQ(AccountManager::Instance().GoldBar(), goldBars - 30);
    EXPECT_EQ(AccountManager::Instance().Coin(), coins + 3000);
    // Read on the sandbox's side, so that the purchase is proved there and not only in the
    // client's copy.
    EXPECT_EQ(Stored().dailyOffer.at(2).bought, 1);

    // Sold out for the day: refused, with nothing changed.
    Forget();
    network.SendBuyProductReq(kPaidDaily, nullptr);
    // The same slot asked for by its other request: both ways in share one daily count and are
    // refused with the same code.
    network.SendBuyDailyOfferReq(EDailyOfferSlot::PAID);
    Wait(1);
    EXPECT_THAT(codes, ElementsAre(EErrorCode::SHOP_OVER_PURCHASABLE_COUNT, EErrorCode::SHOP_OVER_PURCHASABLE_COUNT));
    EXPECT_EQ(AccountManager::Instance().GoldBar(), goldBars - 30);
}

TEST_F(ShopRulesTest, TheFreeDailySlotIsTakenOnceADayForNothing) {
    Forget();
    const int64_t coins = AccountManager::Instance().Coin(), goldBars = AccountManager::Instance().GoldBar();
    network.SendBuyDailyOfferReq(EDailyOfferSlot::FREE);
    network.SendBuyDailyOfferReq(EDailyOfferSlot::FREE);
    // NONE names no slot, so it is answered with OFFER_NOT_FOUND and not as a slot that is sold
    // out.
    network.SendBuyDailyOfferReq(EDailyOfferSlot::NONE);
    Wait(1);
    EXPECT_THAT(codes,
                ElementsAre(EErrorCode::SUCCESS, EErrorCode::SHOP_OVER_PURCHASABLE_COUNT, EErrorCode::OFFER_NOT_FOUND));
    EXPECT_EQ(AccountManager::Instance().Coin(), coins + 500);
    EXPECT_EQ(AccountManager::Instance().GoldBar(), goldBars);
    // A subset and not an exact list, because the answers to the two refused requests are in heard
    // as well.
    EXPECT_THAT((std::vector{GS2CProtocol::NotifyPlayerInfo, GS2CProtocol::NotifyDailyOfferInfo,
                             GS2CProtocol::BuyDailyOfferAck}),
                IsSubsetOf(heard));
    EXPECT_EQ(ShopManager::Instance().GetDailyOfferID(), 61) << "the paid slot follows";
}

TEST_F(ShopRulesTest, AnOrderSeenBeforeIsToldSoAndGrantsNothingMore) {
    // Both requests below carry this one order, and so the same OrderID, by which the second is
    // known as a repeat.
    const auto order = std::make_shared<CInAppPurchaseInfo>(
        CInAppPurchaseInfo{.PurchaseType = EInAppPurchaseType::GOOGLE, .OrderID = "LOCAL.7", .PurchaseData = "{}"});
    const int64_t goldBars = AccountManager::Instance().GoldBar();
    Forget();
    network.SendBuyProductReq(1001, order);
    network.SendBuyProductReq(1001, order);
    // A store product without an order, and a currency product paid as usual.
    network.SendBuyProductReq(1002, nullptr);
    network.SendBuyProductReq(kCoins, nullptr);
    Wait(1);
    EXPECT_THAT(codes, ElementsAre(EErrorCode::SUCCESS, EErrorCode::SHOP_ALREADY_COMPLETED_PURCHASE,
                                   EErrorCode::SHOP_VERIFY_SERVER_ERROR, EErrorCode::SUCCESS));
    // Product 1001 grants its 80 once and the coins cost 10, while the repeated order and the one
    // without an order change nothing: 100 gold bars would become 170.
    EXPECT_EQ(AccountManager::Instance().GoldBar(), goldBars + 80 - 10);
}

}  // namespace
