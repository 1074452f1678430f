/*
 * Drives the shop, gift and pack managers of a client connected to the sandbox, and checks them
 * against the server's balance and the books of a file-backed store. A store purchase runs from
 * ShopManager through InAppStore to the payment, then to the server's grant and last to the
 * consume, and several tests cut that path short. Restart replaces the store objects but not the
 * manager singletons, which a test clears itself where it needs to. Gift, pack and curation tests
 * call the Net() handlers directly, so they choose the content and order of the notices.
 */
#include <gmock/gmock.h>

#include "app/wiring/FeatureWiring.h"
#include "common/Cooldown.h"
#include "core/ClientVersion.h"
#include "lobby/title/TitleScreens.h"
#include "messages/Catalogue.h"
#include "protocol/AccountManager.h"
#include "protocol/platform/store/InAppManager.h"
#include "protocol/platform/store/LocalInAppStore.h"
#include "protocol/platform/store/TempInAppRestore.h"
#include "refdata/DataManager.h"
#include "shop/GiftManager.h"
#include "shop/PackManager.h"
#include "shop/ShopManager.h"
#include "shop/screens/PackScreens.h"
#include "tests/support/ConnectedFixture.h"

using testing::ElementsAre;

namespace {

// A store product of 100 gold bars and a coin product of 10 gold bars, in one section.
constexpr char kSections[] = "1;1;1;0;0;2020-01-01 00:00:00;2099-01-01 00:00:00;0;;;;0;0;0;0;1";
constexpr char kProducts[] =
    "501;1;0;1;0;0;3;499;gold.small;0;2;0;100;;;0;##"
    "502;1;0;2;0;0;1;50;;0;2;0;10;;;0;";

/// Where a kill can interrupt a store purchase.
enum class KilledAt { AfterPayment, BeforeAnswer, BeforeConsume };

/// The device's store, whose consumes can be lost with the client that asked for them.
struct InterruptedStore final : InAppStore {
    // Shares the store with the fixture, which reads its books directly while the client's
    // purchases pass through this wrapper.
    explicit InterruptedStore(std::shared_ptr<LocalInAppStore> store) : inner(std::move(store)) {}

    void Start(const std::string& key, Callback<bool> done) override { inner->Start(key, std::move(done)); }
    void QueryInventory(const std::vector<std::string>& ids,
                        Callback<bool, const std::vector<Purchase>&, const std::vector<Product>&> done) override {
        inner->QueryInventory(ids, std::move(done));
    }
    void Buy(const std::string& id, const std::string& payload,
             Callback<bool, const Purchase&, const std::string&, int> done) override {
        inner->Buy(id, payload, std::move(done));
    }
    void Consume(const std::string& id, Callback<const std::string&> done) override {
        // A dropped consume never calls done, and the purchase stays owned in inner, where the
        // next run finds it.
        if (!dropsConsumes) inner->Consume(id, std::move(done));
    }

    std::shared_ptr<LocalInAppStore> inner;
    // Restart makes a new wrapper, so this is false again after each one.
    bool dropsConsumes = false;
};

struct ShopTest : ConnectedFixture {
    ShopTest() {
        // Client and server each read their own tables, so both need the same rows for a product
        // to mean the same on either side.
        for (CReferenceManager* tables : {&CReferenceManager::Instance(), &servers.game.Tables()}) {
            tables->LoadTable("RefShopSection", kSections);
            tables->LoadTable("RefShopProduct", kProducts);
        }
        // The reload has to follow LoadTable; done earlier, it could not take in the two products.
        DataManager::Instance().Clear();
        DataManager::Instance().Load();
        // Tests buy straight after Connect without calling InAppInit, so the store has to be in
        // place before the login.
        Restart();
        // The wiring shows a short balance in the common notice, and opened packs in their presentation.
        RegisterTitleScreens();
        RegisterPackScreens();
        WireFeatures();
        Connect();
    }

    /// What survives a kill of the client: the store's own file.
    void Restart() {
        // The path is the same on every call, so the new store takes up the books the last one
        // wrote. Pointers taken from store or device before the call still refer to the earlier
        // run.
        store = std::make_shared<LocalInAppStore>(folders.data / "store.json");
        device = std::make_shared<InterruptedStore>(store);
        world.Provide<InAppStore>(device);
    }
    // Reads the server's account rather than the client's copy, so a purchase shows here only once
    // the server has granted it. The account must exist, as the result of Find is dereferenced
    // directly.
    int64_t GoldBars() { return servers.game.Accounts().Find(AccountManager::Instance().PID())->standing.goldBars; }
    // The id must have a row in the client's table, since the lookup is dereferenced directly.
    const CRefShopProduct& Product(int id) { return *CReferenceManager::Instance().FindRefShopProduct(id); }

    std::shared_ptr<LocalInAppStore> store;
    std::shared_ptr<InterruptedStore> device;
};

TEST_F(ShopTest, AStorePurchaseIsGrantedOnceAndConsumed) {
    const int64_t before = GoldBars();
    int succeeded = 0;
    EXPECT_TRUE(ShopManager::Instance().BuyProductCheck(&Product(501), [&] { ++succeeded; }));
    Wait(1);
    EXPECT_EQ(GoldBars(), before + 100);
    EXPECT_TRUE(store->Owned().empty());
    EXPECT_EQ(succeeded, 1);
    EXPECT_FALSE(prompts.blocked);
    // 502 is paid in coins, and the call answers false for it where it answered true for the store
    // product 501.
    EXPECT_FALSE(ShopManager::Instance().BuyProductCheck(&Product(502), nullptr));
}

// A popup that started a store purchase closes on its delivery alone: neither a cancelled store dialog nor a coin
// purchase made afterwards calls it.
TEST_F(ShopTest, TheSuccessCallbackFollowsItsOwnStorePurchaseOnly) {
    int succeeded = 0;
    store->NextOutcome = LocalInAppStore::Outcome::Cancel;
    ShopManager::Instance().BuyProductCheck(&Product(501), [&] { ++succeeded; });
    Wait(1);
    ShopManager::Instance().BuyProduct(Product(502));
    Wait(1);
    // The cancel has to drop the callback: if it were kept, the coin purchase that follows could
    // call it and make this 1.
    EXPECT_EQ(succeeded, 0);
    store->NextOutcome = LocalInAppStore::Outcome::Succeed;
    ShopManager::Instance().BuyProductCheck(&Product(501), [&] { ++succeeded; });
    Wait(1);
    EXPECT_EQ(succeeded, 1);
}

// The stand-in store is a file: a later run finds the prices it shows, what it sold, cancelled and consumed, and the
// purchases still owned.
TEST_F(ShopTest, TheStandInStoreKeepsItsPricesAndItsBooksAcrossRuns) {
    store->SetPrice("gold.small", "4,99 EUR");
    store->NextOutcome = LocalInAppStore::Outcome::Cancel;
    ShopManager::Instance().BuyProductCheck(&Product(501), nullptr);
    Wait(1);
    store->NextOutcome = LocalInAppStore::Outcome::Succeed;
    ShopManager::Instance().BuyProductCheck(&Product(501), nullptr);
    Wait(1);
    // Bought from the store itself, past ShopManager, so nothing delivers or consumes it before
    // the restart.
    store->Buy("gold.small", "", nullptr);
    Wait(0.1f);

    Restart();
    EXPECT_EQ(store->Prices.at("gold.small"), "4,99 EUR");
    // The two orders are the delivered purchase and the direct one; the cancelled dialog is
    // counted only under Cancels. One of the two was consumed, which leaves one owned.
    EXPECT_EQ(store->Orders(), 2);
    EXPECT_EQ(store->Cancels(), 1);
    EXPECT_EQ(store->Consumes(), 1);
    EXPECT_EQ(store->Owned().size(), 1u);
    // InAppManager outlives Restart, so it is cleared before InAppInit asks the new store. The
    // price checked below then has to come from the store's file.
    InAppManager::Instance().Clear();
    ShopManager::Instance().InAppInit();
    Wait(1);
    EXPECT_EQ(ShopManager::Instance().GetPriceString(ECostType::IAP, 499, "gold.small"), "4,99 EUR");
}

TEST_F(ShopTest, TheShopIsInStepAfterLoginAndAsksAgainOnlyWhenItsOffersRunOut) {
    ShopManager& shop = ShopManager::Instance();
    EXPECT_TRUE(shop.IsShopSync());
    // No offer has run out yet, so this call leaves the shop in step; one that asked the server
    // again would make the flag false, as it does further down.
    shop.OnShopSync();
    EXPECT_TRUE(shop.IsShopSync());
    // Hands the client an offer that ended one second ago by the server's clock, which is what
    // makes the next OnShopSync ask again.
    Net().NotifyCurationInfoEvent(
        {std::make_shared<CPlayerCurationInfo>(CPlayerCurationInfo{Net().ServerTime().AddSeconds(-1), {}})});
    shop.OnShopSync();
    // False while the request is under way; the answer that sets it back arrives during the Wait.
    EXPECT_FALSE(shop.IsShopSync());
    Wait(1);
    EXPECT_TRUE(shop.IsShopSync());
}

TEST_F(ShopTest, ACancelledOrDeclinedPurchaseSendsNothingAndLetsInputThrough) {
    for (const auto outcome : {LocalInAppStore::Outcome::Cancel, LocalInAppStore::Outcome::Fail}) {
        store->NextOutcome = outcome;
        const int64_t before = GoldBars();
        ShopManager::Instance().BuyProductCheck(&Product(501), nullptr);
        Wait(1);
        EXPECT_EQ(GoldBars(), before);
        // No server answer comes on this path to lift the input block, so the store's own result
        // has to lift it.
        EXPECT_FALSE(prompts.blocked);
    }
}

TEST_F(ShopTest, AStorePurchaseCutShortByAKillIsGrantedOnceAfterTheRestart) {
    for (const KilledAt kill : {KilledAt::AfterPayment, KilledAt::BeforeAnswer, KilledAt::BeforeConsume}) {
        // Read anew in each round, because the rounds share one account and each leaves it 100
        // gold bars richer.
        const int64_t before = GoldBars();
        // Kept because the BeforeAnswer round sets the handler to null; it is put back after the
        // restart so that the restore can hear its answer.
        const auto answers = Net().BuyProductAckEvent;
        if (kill == KilledAt::AfterPayment) {
            // Paid at the store without ShopManager, so no request reaches the server before the
            // restart.
            store->Buy("gold.small", "", nullptr);
        } else {
            // The answer, or the consume that follows it, is lost with the client.
            if (kill == KilledAt::BeforeAnswer) Net().BuyProductAckEvent = nullptr;
            device->dropsConsumes = kill == KilledAt::BeforeConsume;
            ShopManager::Instance().BuyProductCheck(&Product(501), nullptr);
        }
        Wait(1);
        // Only a consume takes a purchase off this list, so it is still owned at all three points,
        // and that is how the next run finds it.
        ASSERT_EQ(store->Owned().size(), 1u);

        Restart();
        Net().BuyProductAckEvent = answers;
        // The lost answer could not lift the input block, and the prompts are not replaced by
        // Restart.
        Service<PlayerPrompts>().Unblock();
        InAppManager::Instance().Clear();
        ShopManager::Instance().ClearShopInfo();
        ShopManager::Instance().InAppInit();
        Wait(1);
        // After AfterPayment the restore brings the 100 bars. In the other two rounds the server
        // had already granted them before the restart, so restoring the same purchase must not
        // make it 200.
        EXPECT_EQ(GoldBars(), before + 100) << static_cast<int>(kill);
        EXPECT_TRUE(store->Owned().empty());
    }
}

TEST_F(ShopTest, ARestoreRefusedWithAnotherCodeMovesOnAndKeepsThatPurchase) {
    store->Buy("gold.small", "", nullptr);
    store->Buy("unknown.product", "", nullptr);
    Wait(0.1f);
    // Takes the place of the server's own handling of purchase requests, so nothing is granted and
    // each request gets this refusal.
    servers.server.On<C2GSProtocol_BuyProductReq>([](sandbox::Session& session, const auto&) {
        session.Send(EncodedRecord(GS2CProtocol_BuyProductAck{.ErrorCode = EErrorCode::SHOP_VERIFY_SERVER_ERROR}));
    });
    Restart();
    ShopManager::Instance().InAppInit();
    Wait(1);
    EXPECT_FALSE(ShopManager::Instance().IsRestoring());
    // Two purchases are owned but one error is shown: unknown.product has no row in kProducts.
    // Neither is consumed, so both are still owned afterwards.
    EXPECT_THAT(prompts.errors, ElementsAre(EErrorCode::SHOP_VERIFY_SERVER_ERROR));
    EXPECT_EQ(store->Owned().size(), 2u);
}

TEST_F(ShopTest, ACoinPurchaseIsCheckedAgainstTheBalanceFirst) {
    std::vector<std::string> shortages;
    ShopManager::Instance().ShortOfMoney.Add([&](const std::string& term) { shortages.push_back(term); });
    // A copy, so the raised price does not reach the shared table.
    CRefShopProduct costly = Product(502);
    costly.CostAmount = 1'000'000'000;
    ShopManager::Instance().BuyProduct(costly);
    EXPECT_THAT(shortages, ElementsAre("TempShop_Title_Coin"));
    // With no price set in the store, the amount is taken as hundredths: 499 is shown as 4.99, and
    // 100 as 1 without decimals.
    EXPECT_EQ(ShopManager::Instance().GetPriceString(ECostType::IAP, 499, "gold.small"), "US$ 4.99");
    EXPECT_EQ(ShopManager::Instance().GetPriceString(ECostType::IAP, 100, "gold.small"), "US$ 1");
}

TEST_F(ShopTest, AWeeklyWindowComesBackOnItsWeekdayAndEndsThatDay) {
    using Sales = ShopManager::eShopSalesType;
    const ShopManager& shop = ShopManager::Instance();
    const DateTime now = ServerNow();
    struct Case {
        const char* what;
        Sales type;
        DateTime start;
        DateTime end;
        bool open;
    };
    // Fourteen days back falls on today's weekday. The first case therefore opened an hour ago and
    // closes in 11 hours, while the second opens in an hour; the third is shifted by one more day
    // and so belongs to yesterday.
    const DateTime twoWeeksAgo = now.AddDays(-14);
    const std::vector<Case> cases{
        {"the window's weekday, inside it", Sales::RepeatWeekly, twoWeeksAgo.AddHours(-1), twoWeeksAgo.AddHours(11),
         true},
        {"the window's weekday, before it", Sales::RepeatWeekly, twoWeeksAgo.AddHours(1), twoWeeksAgo.AddHours(13),
         false},
        {"the day after the window's weekday", Sales::RepeatWeekly, twoWeeksAgo.AddDays(-1).AddHours(-1),
         twoWeeksAgo.AddDays(-1).AddHours(11), false},
        {"before the first week", Sales::RepeatWeekly, now.AddHours(1), now.AddHours(2), false},
        {"once, inside", Sales::Once, now.AddHours(-1), now.AddHours(1), true},
        {"once, after", Sales::Once, now.AddHours(-2), now.AddHours(-1), false},
        {"always, started", Sales::Always, now.AddHours(-1), {}, true},
        {"always, not yet", Sales::Always, now.AddHours(1), {}, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(shop.ShopTimeCheck(static_cast<uint8_t>(each.type), each.start, each.end), each.open) << each.what;
    }
    const Case& inside = cases.front();
    // The end is moved on by whole weeks to the current one: 14 days ago plus 11 hours, plus 14
    // days, is 11 hours from now.
    EXPECT_EQ(shop.GetEndTime(inside.start, inside.end), inside.end.AddDays(14)) << "this week's end";
    EXPECT_EQ(shop.GetEndTime(cases[1].start, cases[1].end), DateTime()) << "no countdown outside the window";
}

TEST_F(ShopTest, AProductIsOfferedOnThisStoreWithinItsCountAndSectionsCompareVersionsAsText) {
    ShopManager& shop = ShopManager::Instance();
    for (const uint8_t os : {0, 2, 3}) EXPECT_TRUE(shop.IsProductItemOn({.OSType = os}, false)) << int{os};
    // Passing true leaves the count out, so the refusal comes from the store type alone.
    for (const uint8_t os : {1, 4}) EXPECT_FALSE(shop.IsProductItemOn({.OSType = os}, true)) << int{os};
    // Records three purchases of product 7, which uses up a limit of 3 but leaves one of a limit
    // of 4.
    shop.SetPurchaseHistories({{7, 3}});
    const CRefShopProduct limited{.ID = 7, .PurchaseableCount = 3};
    EXPECT_FALSE(shop.IsProductItemOn(limited, false));
    EXPECT_TRUE(shop.IsProductItemOn(limited, true)) << "the caller may skip the count";
    // Answers true with 3 of 4 bought, when one more is still allowed, so true does not mean sold
    // out.
    EXPECT_TRUE(shop.IsPurchaseCountRestriction({.ID = 7, .PurchaseableCount = 4}));

    ClientVersion::Instance().SetBuildVersionDetailString("1.2.10");
    EXPECT_TRUE(shop.IsSectionClientVersen({.BundleVersionMinGoogle = "0", .BundleVersionMaxGoogle = "0"}));
    // Compared as text, "1.2.10" comes before "1.2.9" because '1' sorts before '9'. A minimum of
    // 1.2.9 therefore shuts this build out and a maximum of 1.2.9 lets it in, while a maximum of
    // "0" sets no limit.
    EXPECT_FALSE(shop.IsSectionClientVersen({.BundleVersionMinGoogle = "1.2.9", .BundleVersionMaxGoogle = "0"}));
    EXPECT_TRUE(shop.IsSectionClientVersen({.BundleVersionMinGoogle = "0", .BundleVersionMaxGoogle = "1.2.9"}));
}

TEST_F(ShopTest, GiftsOfAnotherAccountAreGoneAfterALogoutAndAGoneGiftIsDropped) {
    const auto gift = [](int64_t id, EPopUpGiftType type, std::string comment) {
        return std::make_shared<CPlayerPopUpGiftInfo>(
            CPlayerPopUpGiftInfo{.GiftID = id, .GiftType = type, .Comment = std::move(comment)});
    };
    GiftManager& gifts = GiftManager::Instance();
    Net().NotifyPopUpGiftInfoEvent({{gift(1, EPopUpGiftType::LEVELUP, "12"), gift(2, EPopUpGiftType::LEVELUP, "3"),
                                     gift(3, EPopUpGiftType::UNLOCK_REWARD, "2")}});
    std::vector<int64_t> shown;
    gifts.GiftPopupWanted.Add([&](const GiftManager::Gift& each) { shown.push_back(each->GiftID); });
    gifts.ProcessGiftPopup(nullptr);
    // One call shows one gift. The level in Comment counts as a number, so 3 comes before 12,
    // though as text "12" would sort first.
    EXPECT_THAT(shown, ElementsAre(2));

    std::vector<EErrorCode> answers;
    gifts.SendReceivePopUpGiftReq(2, [&](EErrorCode code, int64_t) { answers.push_back(code); });
    // There is no Wait after the request, so this answer, given by hand, is the first to reach the
    // callback.
    Net().ReceivePopUpGiftAckEvent({.ErrorCode = EErrorCode::POPUP_GIFT_EXPIRED_GIFT, .GiftID = 2});
    Net().ReceivePopUpGiftAckEvent({.ErrorCode = EErrorCode::SUCCESS, .GiftID = 1});
    // The callback is spent on the first answer. The second still takes gift 1 off the list, as
    // the expired answer did gift 2.
    EXPECT_THAT(answers, ElementsAre(EErrorCode::POPUP_GIFT_EXPIRED_GIFT));
    EXPECT_FALSE(prompts.blocked);
    EXPECT_TRUE(gifts.GetListGiftInfo(EPopUpGiftType::LEVELUP)->empty());

    // Gift 3 was never claimed, so it is still held until the logout clears it.
    AccountManager::Instance().Logout();
    EXPECT_TRUE(gifts.AllGifts().empty());
}

TEST_F(ShopTest, TheLongestUnlockIsRoundedAndComparedRounded) {
    const DateTime now = Net().ServerTime();
    const auto slot = [&](uint8_t number, int pack, double seconds) {
        return std::make_shared<CPlayerWinningPackInfo>(
            CPlayerWinningPackInfo{.Slot = number, .PackID = pack, .OpenTime = now.AddSeconds(seconds)});
    };
    struct Case {
        double first, second;
        int64_t seconds;
        int pack;
    };
    // The results fit a raw time compared with the rounded best so far. 100.8 is not above 101, so
    // pack 1 stays; 100.2 is above 100, so pack 2 takes over although 100.4 is longer.
    for (const Case& each : {Case{100.6, 100.8, 101, 1}, Case{100.4, 100.2, 100, 2}}) {
        Net().NotifyWinningPackInfoEvent({{slot(1, 1, each.first), slot(2, 2, each.second)}});
        int pack = 0;
        EXPECT_EQ(PackManager::Instance().GetObtainWinPackRemainingTime(pack), each.seconds);
        EXPECT_EQ(pack, each.pack);
    }
}

TEST_F(ShopTest, FreePacksAreReadyInTheOrderTheyRechargeOnTheServerClock) {
    const DateTime now = Net().ServerTime();
    const auto slot = [&](uint8_t number, double seconds) {
        return std::make_shared<CPlayerFreePackInfo>(CPlayerFreePackInfo{number, now.AddSeconds(seconds)});
    };
    PackManager& packs = PackManager::Instance();
    // The slots that the login told of go, so that the first notice fills the list again.
    packs.Init();
    Net().NotifyFreePackInfoEvent({{slot(1, 120), slot(2, 60)}});
    Net().NotifyFreePackInfoEvent({{slot(3, 10)}});
    // Slot 3 is not in the list that the first notice filled, so the second notice adds nothing.
    // The rest are sorted by time: slot 2 at 60 seconds, then slot 1 at 120.
    ASSERT_EQ(packs.ListFreePackInfos().size(), 2u);
    EXPECT_EQ(packs.ListFreePackInfos().front()->Slot, 2);
    EXPECT_NEAR(packs.GetRechargeRemainTime(), 60, 1);
    EXPECT_EQ(packs.GetFreePackCount(), 0);

    // 61 seconds take slot 2 past its 60 but leave slot 1 short of its 120, so exactly one pack is
    // ready.
    Wait(61);
    uint8_t ready = 0;
    EXPECT_TRUE(packs.GetFreePackSlot(ready));
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(packs.GetFreePackCount(), 1);
}

TEST_F(ShopTest, OpenedContentsGoToTheirReceiverOnceAndOtherwiseToThePresentation) {
    PackManager& packs = PackManager::Instance();
    std::vector<int> received, presented;
    packs.PackResultWanted.Add([&](const CPackItemInfo& pack) { presented.push_back(pack.PackID); });
    packs.SendOpenPackReq(
        EPackType::FREE, 1, [&](int pack, const auto&) { received.push_back(pack); }, nullptr);
    const auto opened = [](int pack) {
        return GS2CProtocol_NotifyOpenPackInfo{std::make_shared<CPackItemInfo>(CPackItemInfo{.PackID = pack})};
    };
    Net().NotifyOpenPackInfoEvent(opened(7));
    Net().NotifyOpenPackInfoEvent(opened(8));
    // A notice without a pack must reach neither list. Before it, the receiver took pack 7 and was
    // then gone, so pack 8 went to the presentation.
    Net().NotifyOpenPackInfoEvent({});
    EXPECT_THAT(received, ElementsAre(7));
    EXPECT_THAT(presented, ElementsAre(8));
}

struct TempRestoreTest : EngineFixture {};

TEST_F(TempRestoreTest, ADeveloperRestoreEmptiesTheStoreOneConsumeAtATime) {
    auto store = std::make_shared<LocalInAppStore>(folders.data / "store.json");
    world.Provide<InAppStore>(store);
    store->Buy("gold.small", "", nullptr);
    store->Buy("gold.large", "", nullptr);
    // Lets both purchases complete, so that they are owned before the restore starts.
    Step(2);
    // Created before Init, so that it is already there when the manager reports what the store
    // holds.
    scene.CreateObject("restore").AddComponent<TempInAppRestore>();
    InAppManager::Instance().Init({"gold.small", "gold.large"});
    Step(10);
    EXPECT_TRUE(store->Owned().empty());
    EXPECT_TRUE(InAppManager::Instance().GetPurchasedList().empty());
}

}  // namespace
