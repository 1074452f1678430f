/*
 * Sends the client's tackle, licence and shop requests to the sandbox and checks the messages that
 * come back, the client's stores and the account the sandbox keeps. The fixture loads the
 * reference data, wires the features, wraps the network handlers and then connects, so that each
 * test starts with an empty record of messages. A test usually edits a copy of the stored account,
 * writes it back, sends a request and waits before it looks at the outcome. Callbacks write into
 * local variables of the test, so the wait must also outlast the answer. Refusals are checked by
 * comparing the whole account, which shows up any partial change.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "app/wiring/FeatureWiring.h"
#include "base/text/Parse.h"
#include "lobby/title/TitleScreens.h"
#include "messages/Catalogue.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "shop/ShopManager.h"
#include "tackle/EquipManager.h"
#include "tackle/LicenseManager.h"
#include "tests/support/ConnectedFixture.h"

namespace {

using testing::ElementsAre;

// These numbers serve both as map ids and as licence ids.
constexpr uint8_t kLake = 1, kRiver = 2, kSea = 3;
// Lure ids, each in its own state: short of cards, ready to level up, at the last level, and two
// that the player does not own.
constexpr int32_t kCollecting = 101, kReady = 103, kTopLevel = 104, kForSale = 202, kClosed = 301;

/// A player of the tackle scenario, whose client keeps its stores as the game does, and what the sandbox says to it in
/// the order in which it arrives.
struct TackleOwnerTest : ConnectedFixture {
    // The order matters: the scenario is set before the login that uses it, and the handlers are
    // wrapped after the features are wired, because Overhear keeps whatever handler is in place at
    // that moment. Clearing `heard` at the end drops the messages of the login itself.
    TackleOwnerTest() {
        servers.scenarios.Set("tackle");
        for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "streaming")) {
            if (entry.path().extension() == ".refs") CReferenceManager::Instance().Load(ReadFile(entry.path()).value());
        }
        DataManager::Instance().Load();
        RegisterTitleScreens();
        WireFeatures();
        Overhear(Net().NotifyLureInfoEvent);
        Overhear(Net().NotifyEquipInfoEvent);
        Overhear(Net().NotifyPlayerInfoEvent);
        Overhear(Net().NotifyLicenseInfoEvent);
        Overhear(Net().NotifyMapInfoEvent);
        Overhear(Net().NotifyCurationInfoEvent);
        Overhear(Net().LevelUpLureAckEvent);
        Overhear(Net().LevelUpEquipAckEvent);
        // This event's record carries the id DrawEquipAddOnAck, which is the one the tests look
        // for in `heard`.
        Overhear(Net().RedrawAddOnAckEvent);
        Overhear(Net().UpgradePreminumLicenseAckEvent);
        Overhear(Net().DrawLicenseAddOnAckEvent);
        Overhear(Net().ApplyLicenseAddOnAckEvent);
        Overhear(Net().BuyCurationAckEvent);
        Connect();
        heard.clear();
    }

    /// Notes the message's id, then lets the client handle it as always.
    template <class Record>
    void Overhear(MessageEvents::On<Record>& handler) {
        // The capture copies the old handler before the assignment replaces it. The id is noted
        // before the old handler runs, so `heard` keeps the order of arrival even if handling one
        // message leads to another.
        handler = [this, inner = handler](const Record& record) {
            heard.push_back(Record::Protocol.id);
            // Notifications without an ErrorCode member skip this at compile time, so `codes` can
            // be shorter than `heard`.
            if constexpr (requires { record.ErrorCode; }) codes.push_back(record.ErrorCode);
            if (inner) inner(record);
        };
    }
    // Clears only what was overheard and prompted. Lists that a test fills through its own
    // callbacks go on growing across calls.
    void Forget() {
        heard.clear();
        codes.clear();
        prompts.errors.clear();
    }
    // Returns a copy, so edits to it reach the sandbox only through Store.
    sandbox::Account Stored() { return servers.game.Accounts().Find(AccountManager::Instance().PID()).value(); }
    void Store(const sandbox::Account& account) { servers.game.Accounts().Save(account); }

    static EquipManager& Tackle() { return EquipManager::Instance(); }
    static LicenseManager& Licences() { return LicenseManager::Instance(); }
    static const CRefAddOn& AddOnKind(uint8_t kind) { return *CReferenceManager::Instance().FindRefAddOn(kind); }
    /// The rod of the lure in use, and the other rods of its map and level.
    EquipManager::Rod MyRod() { return Tackle().GetMyEquipInfo(); }
    // Asks the client's store for rods of the same map, grade and level as the rod in use, and
    // leaves that rod out, since it can't be its own material.
    std::vector<int64_t> Spares() {
        const EquipManager::Rod rod = MyRod();
        std::vector<int64_t> spares;
        const int map = DataManager::Instance().GetEquipInfo(rod->RefID)->MapID;
        for (const auto& other : Tackle().GetEquipMaterialInfoList(map, rod->Grade, rod->Level)) {
            if (other->ID != rod->ID) spares.push_back(other->ID);
        }
        return spares;
    }
    int32_t ValueOf(const EquipManager::Rod& rod, uint8_t kind) {
        for (const auto& addOn : rod->AddOnInfos) {
            if (addOn->ID == kind) return addOn->Value;
        }
        // Marks a missing add-on. Drawn values are expected to be at least 1, so -1 can't be
        // mistaken for one.
        return -1;
    }

    FishingNetwork& network = FishingNetwork::Instance();
    std::vector<EProtocolID> heard;
    // Results of the overheard answers in order of arrival, successes included.
    std::vector<EErrorCode> codes;
};

TEST_F(TackleOwnerTest, TheScenarioHasTackleInEveryStateTheScreensShow) {
    const EquipManager::Rod rod = MyRod();
    ASSERT_NE(rod, nullptr);
    std::vector<uint8_t> kinds;
    for (const auto& addOn : rod->AddOnInfos) {
        kinds.push_back(addOn->ID);
        // Strictly below the maximum, so that a redraw still has something to improve.
        EXPECT_LT(addOn->Value, AddOnKind(addOn->ID).AddOnMax);
    }
    EXPECT_THAT(kinds, ElementsAre(1, 3, 5, 7));
    EXPECT_GE(Spares().size(), 2u);

    const int lakeOfMyLure = DataManager::Instance().GetEquipInfo(rod->RefID)->MapID;
    EXPECT_EQ(lakeOfMyLure, kLake);
    EXPECT_FALSE(Licences().IsPremiumLicense(kLake));
    EXPECT_TRUE(Licences().IsPremiumLicense(kRiver));
    EXPECT_TRUE(AccountManager::Instance().IsOpenMap(kRiver));
    EXPECT_FALSE(AccountManager::Instance().IsOpenMap(kSea));
    // A normal licence has its even slot filled, a premium one the odd slot too.
    EXPECT_EQ(Licences().GetMyLicenseInfo(kLake)->AddOnInfos.size(), 1u);
    EXPECT_EQ(Licences().GetMyLicenseInfo(kRiver)->AddOnInfos.size(), 2u);

    EXPECT_FALSE(Tackle().CanUpgradeMyLureCardAmount(kCollecting));
    EXPECT_TRUE(Tackle().CanUpgradeMyLureCardAmount(kReady));
    const CRefFish& top = *CReferenceManager::Instance().FindRefFish(kTopLevel);
    // Levels count from 1, so a level equal to the number of rows in the lure's level group is the
    // last one.
    EXPECT_EQ(Tackle().GetLureInfo(kTopLevel)->Level,
              CReferenceManager::Instance().FindRefLureLevel(top.LevelUpGroupID)->size());
    EXPECT_EQ(Tackle().GetLureInfo(kForSale), nullptr);
    EXPECT_EQ(Tackle().GetLureInfo(kClosed), nullptr);
    ASSERT_NE(ShopManager::Instance().CurationInfo(), nullptr);
    EXPECT_EQ(ShopManager::Instance().CurationInfo()->SlotInfos.size(), 2u);

    // The balances pay for a premium licence, a group draw and a level-up.
    const int64_t goldBars = AccountManager::Instance().GoldBar();
    // Both prices are paid in gold bars, so the balance must cover their sum. The group price is
    // kept as text in the licence configuration and has to be parsed.
    EXPECT_GE(goldBars,
              CReferenceManager::Instance().FindRefLicense(kLake)->PremiumCostAmount +
                  *ParseNumber<int>(
                      CReferenceManager::Instance().FindRefLicenseConfig("License_Redraw_GroupCostAmount")->Value));
    EXPECT_TRUE(Tackle().CanUpgradeMyLureCoin(kReady));
}

TEST_F(TackleOwnerTest, ARodLevelUpSpendsItsMaterialsGainsTheLevelsAddOnAndRelinksTheirLures) {
    const EquipManager::Rod rod = MyRod();
    const std::vector<int64_t> spares = Spares();
    const std::vector<int64_t> materials(spares.begin(), spares.begin() + 2);
    // A lure on a material rod must follow it to the rod that consumes it.
    sandbox::Account account = Stored();
    account.lures[kCollecting].rod = materials[0];
    Store(account);

    bool storesReady = false;
    // The check runs inside the event, not after the wait, because listeners read the stores at
    // that moment. The new level, the missing material and the lure's new link must all be in
    // place by then.
    network.EquipLevelUpDelegateEvent.Add([&] {
        const EquipManager::Rod now = Tackle().GetEquipInfo(rod->ID);
        storesReady = now && now->Level == 2 && !Tackle().GetEquipInfo(materials[0]) &&
                      Tackle().GetLureInfo(kCollecting)->LinkedEquipID == rod->ID;
    });
    network.SendLevelUpEquipReq(rod->ID, materials);
    Wait(1);
    // The changed rods and lures come before the answer, which is what makes the stores ready when
    // the event is raised.
    EXPECT_THAT(
        heard, ElementsAre(GS2CProtocol::NotifyEquipInfo, GS2CProtocol::NotifyLureInfo, GS2CProtocol::LevelUpEquipAck));
    EXPECT_THAT(codes, ElementsAre(EErrorCode::SUCCESS));
    EXPECT_TRUE(storesReady);
    std::vector<uint8_t> kinds;
    for (const auto& addOn : MyRod()->AddOnInfos) kinds.push_back(addOn->ID);
    // Level 2 brings add-on 2, appended after the four the rod already had.
    EXPECT_THAT(kinds, ElementsAre(1, 3, 5, 7, 2));
    // `account` was copied before the request, so the difference is exactly the two consumed
    // materials.
    EXPECT_EQ(Stored().rods.size(), account.rods.size() - 2);
}

TEST_F(TackleOwnerTest, ARodLevelUpIsRefusedWithTheWrongMaterials) {
    const int64_t rod = MyRod()->ID;
    const std::vector<int64_t> spares = Spares();
    const int64_t otherMap = Tackle().GetEquipInfoList(kRiver).front()->ID;
    sandbox::Account account = Stored();
    // Puts this spare one level above the rod, which makes it unfit as a material.
    account.rods[spares[2]].level = 2;
    account.rods[spares[1]].grade = EGrade::RARE;
    Store(account);
    struct Case {
        int64_t rod;
        std::vector<int64_t> materials;
        EErrorCode code;
    };
    // The first spare is a good material in every row, so the refusal comes from what stands
    // beside it: the wrong number, a repeat, the rod itself, another level, another map or an
    // unknown id. The row with three materials also holds the unfit spare and is still refused for
    // the number, so the count is checked first. In the last row it is the rod that is unknown.
    const Case cases[] = {
        {rod, {spares[0]}, EErrorCode::EQUIP_CANT_LEVELUP_NOT_ENOUGH_MATERIAL},
        {rod, {spares[0], spares[1], spares[2]}, EErrorCode::EQUIP_CANT_LEVELUP_NOT_ENOUGH_MATERIAL},
        {rod, {spares[0], spares[0]}, EErrorCode::EQUIP_CANT_LEVELUP_INVALID_EQUIP_MATERIAL},
        {rod, {spares[0], rod}, EErrorCode::EQUIP_CANT_LEVELUP_INVALID_EQUIP_MATERIAL},
        {rod, {spares[0], spares[2]}, EErrorCode::EQUIP_CANT_LEVELUP_INVALID_EQUIP_MATERIAL},
        {rod, {spares[0], otherMap}, EErrorCode::EQUIP_CANT_LEVELUP_INVALID_EQUIP_MATERIAL},
        {rod, {spares[0], 9999}, EErrorCode::EQUIP_CANT_LEVELUP_INVALID_EQUIP_MATERIAL},
        {9999, {spares[0], spares[1]}, EErrorCode::EQUIP_NOT_FOUND_EQUIP},
    };
    for (const Case& refused : cases) {
        Forget();
        network.SendLevelUpEquipReq(refused.rod, refused.materials);
        Wait(1);
        // A refusal changes nothing, so the answer comes alone, without notifications.
        EXPECT_THAT(heard, ElementsAre(GS2CProtocol::LevelUpEquipAck));
        EXPECT_THAT(codes, ElementsAre(refused.code));
        EXPECT_THAT(prompts.errors, ElementsAre(refused.code));
    }
    EXPECT_EQ(Stored(), account);

    // Another grade is a material all the same; at the top level there is nothing left to reach.
    account.rods[rod].level = static_cast<uint8_t>(CReferenceManager::Instance().FindRefEquipLevelUpGroup(1)->size());
    Store(account);
    Forget();
    // The spares no longer match the rod's level either, yet the answer names the maximum, so that
    // limit is checked before the materials.
    network.SendLevelUpEquipReq(rod, {spares[0], spares[1]});
    Wait(1);
    EXPECT_THAT(codes, ElementsAre(EErrorCode::EQUIP_CANT_LEVELUP_MAX_LEVEL));
}

TEST_F(TackleOwnerTest, ARedrawKeepsTheBetterValueAndAGroupAnswersItsBest) {
    const int64_t rod = MyRod()->ID;
    const CRefAddOn& kind = AddOnKind(1);
    const auto& cost = *CReferenceManager::Instance().FindRefAddOnDrawCostGroup(1);
    sandbox::Account account = Stored();
    // The first add-on is kind 1. Starting it at the lowest value means the first draw can't be
    // worse, so the rod must end up with exactly what was drawn.
    account.rods[rod].addOns[0].value = 1;
    Store(account);
    std::vector<int> drawn;
    int32_t heldAtAnswer = 0;
    // Reads the rod at the moment of the answer, which proves that the client's store was updated
    // before listeners were told.
    network.EquipAddOnRedrawDelegateEvent.Add([&](int value, bool) {
        drawn.push_back(value);
        heldAtAnswer = ValueOf(Tackle().GetEquipInfo(rod), 1);
    });
    // The event does not name the kind, so the client keeps it here while a draw is under way.
    Tackle().ReDrawAddOnID = 1;
    int64_t coins = AccountManager::Instance().Coin();
    network.SendDrawEquipAddOnReq(rod, 1, true);
    Wait(1);
    EXPECT_THAT(heard, ElementsAre(GS2CProtocol::NotifyEquipInfo, GS2CProtocol::NotifyPlayerInfo,
                                   GS2CProtocol::DrawEquipAddOnAck));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(heldAtAnswer, drawn[0]);
    EXPECT_EQ(AccountManager::Instance().Coin(), coins - cost.PurchaseCost);

    // A value at the maximum stays there whatever is drawn, and the rod is not told again.
    account = Stored();
    account.rods[rod].addOns[0].value = kind.AddOnMax;
    Store(account);
    coins = AccountManager::Instance().Coin();
    Forget();
    // Even turns draw singly and odd turns as a group, ten of each.
    for (int i = 0; i < 20; ++i) network.SendDrawEquipAddOnReq(rod, 1, i % 2 == 0);
    Wait(2);
    // The first draw is still in the list, as Forget does not clear it: 1 + 20 = 21.
    ASSERT_EQ(drawn.size(), 21u);
    for (const int value : drawn) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, kind.AddOnMax);
    }
    EXPECT_EQ(std::ranges::count(heard, GS2CProtocol::NotifyEquipInfo), 0);
    EXPECT_EQ(Stored().rods.at(rod).addOns[0].value, kind.AddOnMax);
    // Draws are paid for even when they improve nothing. At prices of 100 and 800, for example,
    // ten of each would cost 9000 coins.
    EXPECT_EQ(AccountManager::Instance().Coin(), coins - 10 * (cost.PurchaseCost + cost.GroupPurchaseCost));
}

/// Group draws answer the best of their tries: over many of them, they beat single draws on average.
TEST_F(TackleOwnerTest, AGroupDrawAnswersTheBestOfItsTries) {
    const int64_t rod = MyRod()->ID;
    sandbox::Account account = Stored();
    // Enough for all eighty draws, as a refused one would leave its list short.
    account.standing.coins = 1'000'000;
    Store(account);
    std::vector<int> drawn[2];
    bool one = true;
    // The flag is the index: list 0 holds the group draws and list 1 the single ones.
    network.EquipAddOnRedrawDelegateEvent.Add([&](int value, bool) { drawn[one].push_back(value); });
    constexpr int kDraws = 40;
    for (const bool each : {true, false}) {
        one = each;
        for (int i = 0; i < kDraws; ++i) network.SendDrawEquipAddOnReq(rod, 1, each);
        // All answers of a batch must be in before `one` changes, because the callback files them
        // by that variable and not by the event's own flag.
        Wait(2);
    }
    const auto mean = [](const std::vector<int>& values) {
        // Starting from 0.0 keeps the sum a double, so that 1 and 2 average 1.5 and not 1.
        return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    };
    ASSERT_EQ(drawn[0].size(), size_t{kDraws});
    EXPECT_GT(mean(drawn[0]), mean(drawn[1]));
}

TEST_F(TackleOwnerTest, ARedrawIsRefusedForAnAddOnTheRodLacksOrAShortBalance) {
    const int64_t rod = MyRod()->ID;
    sandbox::Account account = Stored();
    // One coin below the single price of 100 set in the table below.
    account.standing.coins = 99;
    account.standing.goldBars = 0;
    Store(account);
    // Fixes the prices in the sandbox's own tables: add-on 1 costs 100 coins for a single draw and
    // 800 for a group, add-on 3 costs 5 or 40 gold bars.
    servers.game.Tables().LoadTable("RefAddOnDrawCostGroup", "1;1;100;800##3;2;5;40");
    struct Case {
        int64_t rod;
        uint8_t addOn;
        bool one;
        EErrorCode code;
    };
    // The rod lacks add-on 2, which it would gain at level 2. Both balances are too low
    // throughout, so the answers for a missing add-on and an unknown rod show that these are
    // looked up before the price is checked.
    const Case cases[] = {
        {rod, 1, true, EErrorCode::NOT_ENOUGH_COIN},        {rod, 1, false, EErrorCode::NOT_ENOUGH_COIN},
        {rod, 3, true, EErrorCode::NOT_ENOUGH_GOLDBAR},     {rod, 2, true, EErrorCode::EQUIP_NOT_FOUND_ADDON},
        {9999, 1, true, EErrorCode::EQUIP_NOT_FOUND_EQUIP},
    };
    for (const Case& refused : cases) {
        Forget();
        network.SendDrawEquipAddOnReq(refused.rod, refused.addOn, refused.one);
        Wait(1);
        EXPECT_THAT(heard, ElementsAre(GS2CProtocol::DrawEquipAddOnAck));
        EXPECT_THAT(prompts.errors, ElementsAre(refused.code));
    }
    EXPECT_EQ(Stored(), account);
}

TEST_F(TackleOwnerTest, APremiumUpgradeFillsTheOddSlotAndTellsTheLicenceAfterItsAnswer) {
    std::vector<EErrorCode> answers;
    // Starts as true, so the later check for false fails unless the callback has run and found the
    // licence still normal.
    bool premiumAtAnswer = true;
    const int64_t goldBars = AccountManager::Instance().GoldBar();
    Licences().SendUpgradePreminumLicenseReq(kLake, [&](EErrorCode code) {
        answers.push_back(code);
        premiumAtAnswer = Licences().IsPremiumLicense(kLake);
    });
    Wait(1);
    // Unlike a rod's level-up, the changed licence arrives after the answer. Code that reacts to
    // the answer can't yet read the new licence from the store.
    EXPECT_THAT(heard, ElementsAre(GS2CProtocol::NotifyPlayerInfo, GS2CProtocol::UpgradePreminumLicenseAck,
                                   GS2CProtocol::NotifyLicenseInfo));
    EXPECT_THAT(answers, ElementsAre(EErrorCode::SUCCESS));
    EXPECT_FALSE(premiumAtAnswer);
    EXPECT_TRUE(Licences().IsPremiumLicense(kLake));
    std::vector<uint8_t> slots;
    for (const auto& addOn : Licences().GetMyLicenseInfo(kLake)->AddOnInfos) slots.push_back(addOn->Slot);
    // Slot 2 was already filled; the upgrade adds slot 1, which is listed before it.
    EXPECT_THAT(slots, ElementsAre(1, 2));
    EXPECT_EQ(AccountManager::Instance().GoldBar(),
              goldBars - CReferenceManager::Instance().FindRefLicense(kLake)->PremiumCostAmount);

    sandbox::Account account = Stored();
    account.licences[kRiver] = ELicense::NORMAL;
    account.standing.goldBars = 0;
    Store(account);
    // Each licence meets a different refusal: the lake is premium by now, the sea is not held, and
    // the river, set back to normal above, can't be paid for.
    for (const uint8_t licence : {kLake, kSea, kRiver}) {
        Licences().SendUpgradePreminumLicenseReq(licence, [&](EErrorCode code) { answers.push_back(code); });
        Wait(1);
    }
    // The first entry is left over from the successful upgrade above, as `answers` is never
    // cleared.
    EXPECT_THAT(answers, ElementsAre(EErrorCode::SUCCESS, EErrorCode::LICENSE_ALREADY_PREMIUM,
                                     EErrorCode::LICENSE_NOT_FOUND_LICENSE, EErrorCode::NOT_ENOUGH_GOLDBAR));
    EXPECT_EQ(Stored(), account);
}

TEST_F(TackleOwnerTest, ALicenceDrawOffersOneOrAGroupAndTheChosenOneFillsTheSlot) {
    const int groupAmount =
        *ParseNumber<int>(CReferenceManager::Instance().FindRefLicenseConfig("License_Redraw_GroupAmount")->Value);
    std::vector<std::vector<uint8_t>> offered;
    LicenseManager::DrawnAddOns last;
    // Adds one list of keys for each answer and keeps the latest choices for comparison with what
    // is applied later.
    const auto drawn = [&](EErrorCode code, int64_t, const LicenseManager::DrawnAddOns& choices) {
        EXPECT_EQ(code, EErrorCode::SUCCESS);
        offered.emplace_back();
        for (const auto& [key, choice] : choices) {
            offered.back().push_back(key);
            EXPECT_EQ(choice->LicenseID, kLake);
            EXPECT_EQ(choice->Slot, 2);
            EXPECT_FALSE(choice->DictEffect.empty());
        }
        last = choices;
    };
    Licences().SendDrawLicenseAddOnReq(kLake, 2, true, drawn);
    Wait(1);
    EXPECT_THAT(heard, ElementsAre(GS2CProtocol::NotifyPlayerInfo, GS2CProtocol::DrawLicenseAddOnAck));
    Licences().SendDrawLicenseAddOnReq(kLake, 2, false, drawn);
    Wait(1);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_THAT(offered[0], ElementsAre(1));
    ASSERT_EQ(offered[1].size(), static_cast<size_t>(groupAmount));
    // The choices are keyed from 1 up to the size of the group, and these keys are what an apply
    // request names.
    EXPECT_EQ(offered[1].front(), 1);
    EXPECT_EQ(offered[1].back(), groupAmount);

    // Only the last draw can be applied, and only once.
    std::vector<EErrorCode> applied;
    Forget();
    // Key 3 exists only in the group draw, as the single draw offered key 1 alone. Its success
    // shows that the later draw is the one in force.
    Licences().SendApplyLicenseAddOnReq(3, [&](EErrorCode code) { applied.push_back(code); });
    Wait(1);
    EXPECT_THAT(heard, ElementsAre(GS2CProtocol::ApplyLicenseAddOnAck, GS2CProtocol::NotifyLicenseInfo));
    const auto& slot = Licences().GetMyLicenseInfo(kLake)->AddOnInfos;
    // The choice replaces the content of slot 2, so the normal licence still has one add-on.
    ASSERT_EQ(slot.size(), 1u);
    ASSERT_NE(last.Find(3), nullptr);
    EXPECT_EQ(slot[0]->TargetID, (*last.Find(3))->TargetID);
    EXPECT_EQ(slot[0]->DictEffect, (*last.Find(3))->DictEffect);
    // Key 1 was on offer too, but the first apply used up the whole draw.
    Licences().SendApplyLicenseAddOnReq(1, [&](EErrorCode code) { applied.push_back(code); });
    Wait(1);
    EXPECT_THAT(applied, ElementsAre(EErrorCode::SUCCESS, EErrorCode::LICENSE_NOT_FOUND_DRAW_ADDON));
}

TEST_F(TackleOwnerTest, ChoosingNothingKeepsTheSlotAndBadDrawsAreRefused) {
    const sandbox::LicenceAddOn held = Stored().licenceSlots.at(kLake).at(2);
    std::vector<EErrorCode> codesDrawn;
    const auto drawn = [&](EErrorCode code, int64_t, const LicenseManager::DrawnAddOns&) {
        codesDrawn.push_back(code);
    };
    Licences().SendDrawLicenseAddOnReq(kLake, 2, true, drawn);
    Wait(1);
    Forget();
    std::vector<EErrorCode> applied;
    // Zero stands for no choice, as keys start at 1. It succeeds, but no licence notification
    // follows because the slot is unchanged.
    Licences().SendApplyLicenseAddOnReq(0, [&](EErrorCode code) { applied.push_back(code); });
    Wait(1);
    EXPECT_THAT(applied, ElementsAre(EErrorCode::SUCCESS));
    EXPECT_THAT(heard, ElementsAre(GS2CProtocol::ApplyLicenseAddOnAck));
    EXPECT_EQ(Stored().licenceSlots.at(kLake).at(2), held);

    sandbox::Account account = Stored();
    account.standing.goldBars = 0;
    Store(account);
    struct Case {
        uint8_t licence, slot;
        EErrorCode code;
    };
    // The balance is zero in all three rows. The normal licence's odd slot and the licence not
    // held are still refused for their own reasons, so both checks come before the price.
    const Case cases[] = {
        {kLake, 2, EErrorCode::NOT_ENOUGH_GOLDBAR},
        {kLake, 1, EErrorCode::INVALID},
        {kSea, 2, EErrorCode::LICENSE_NOT_FOUND_LICENSE},
    };
    for (const Case& refused : cases) {
        Licences().SendDrawLicenseAddOnReq(refused.licence, refused.slot, true, drawn);
        Wait(1);
    }
    // The leading success belongs to the draw made before the loop, which used the same callback.
    EXPECT_THAT(codesDrawn, ElementsAre(EErrorCode::SUCCESS, cases[0].code, cases[1].code, cases[2].code));
    EXPECT_EQ(Stored(), account);
}

TEST_F(TackleOwnerTest, ACurationSlotIsPricedAsTheShopShowsItAndSellsOnce) {
    // Three cards of an owned common lure for coins; one card of a new one for gold bars, with the new lure's extra.
    const CRefCuration& common = *CReferenceManager::Instance().FindRefCuration(1);
    const int64_t coins = AccountManager::Instance().Coin(), goldBars = AccountManager::Instance().GoldBar();
    const int cards = Tackle().GetLureInfo(kCollecting)->Count;
    int refreshed = 0;
    network.OnShopRefreshDelegateEvent.Add([&] { ++refreshed; });
    network.SendBuyCurationReq(1);
    Wait(1);
    EXPECT_THAT(heard, ElementsAre(GS2CProtocol::NotifyLureInfo, GS2CProtocol::NotifyPlayerInfo,
                                   GS2CProtocol::NotifyCurationInfo, GS2CProtocol::BuyCurationAck));
    EXPECT_EQ(AccountManager::Instance().Coin(), coins - 3 * common.CoinPrice);
    EXPECT_EQ(Tackle().GetLureInfo(kCollecting)->Count, cards + 3);
    EXPECT_TRUE(ShopManager::Instance().CurationInfo()->SlotInfos.front()->IsPurchased);

    // Sent without a wait in between: the first request buys the slot, the second finds it sold,
    // and the third names a slot that is not on offer.
    network.SendBuyCurationReq(2);
    network.SendBuyCurationReq(2);
    network.SendBuyCurationReq(9);
    Wait(1);
    // The player does not own this lure yet, so the price is multiplied. It is charged once,
    // despite the repeated request.
    EXPECT_EQ(AccountManager::Instance().GoldBar(), goldBars - common.GoldbarPrice * common.NewFishMultiplier);
    EXPECT_EQ(Tackle().GetLureInfo(kForSale)->Count, 1);
    EXPECT_THAT(prompts.errors, ElementsAre(EErrorCode::SHOP_OVER_PURCHASABLE_COUNT, EErrorCode::OFFER_NOT_FOUND));
    // Every one of the four requests raises the refresh, the two refused ones included.
    EXPECT_EQ(refreshed, 4);
}

TEST_F(TackleOwnerTest, InABattleALureLevelUpShortOfCoinsIsPaidInGoldBars) {
    sandbox::Account account = Stored();
    const CRefFish& fish = *CReferenceManager::Instance().FindRefFish(kReady);
    const int coinsNeeded = Tackle().GetMyLureUpgradeCoinAmount(kReady);
    const int rate =
        *ParseNumber<int>(CReferenceManager::Instance().FindRefShopConfig("CoinShortageGoldbarExchageRate")->Value);
    // One coin short, the smallest shortage there can be.
    account.standing.coins = coinsNeeded - 1;
    Store(account);
    ASSERT_EQ(fish.Grade, 2);

    // Outside a battle the coins are simply short.
    network.SendLevelUpLureReq(kReady);
    Wait(1);
    EXPECT_THAT(prompts.errors, ElementsAre(EErrorCode::NOT_ENOUGH_COIN));

    // Opening a room for the player is what puts them in a battle. The balances stay the same, so
    // the different outcome is due to the room alone.
    servers.game.GetRealm().rooms.Open({account.pid}, {.scripted = true}, clock.UtcNow());
    Forget();
    network.SendLevelUpLureReq(kReady);
    Wait(1);
    EXPECT_THAT(
        heard, ElementsAre(GS2CProtocol::NotifyLureInfo, GS2CProtocol::NotifyPlayerInfo, GS2CProtocol::LevelUpLureAck));
    // The coins stay untouched: the whole price moves to gold bars, not just the missing coin.
    EXPECT_EQ(Stored().standing.coins, coinsNeeded - 1);
    // The rate is in gold bars per 100 coins, and adding 99 before the integer division rounds up.
    // At a rate of 5, a price of 250 coins gives (1250 + 99) / 100 = 13 gold bars, where plain
    // division would give 12.
    EXPECT_EQ(Stored().standing.goldBars, account.standing.goldBars - (rate * coinsNeeded + 99) / 100);
    EXPECT_EQ(Stored().lures.at(kReady).level, 2);
}

}  // namespace
