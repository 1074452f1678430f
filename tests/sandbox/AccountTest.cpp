/*
 * Checks that accounts come back from storage as they were saved and that a player's changes
 * follow the game's tables. The AccountStore tests write through a Database, then reopen its file
 * or replace the stored JSON, and compare what Find returns. The PlayerTest cases build a Realm
 * from a few table rows and a stepped clock, create a Player in it and read the effects off
 * player.account.
 */
#include <gmock/gmock.h>

#include "base/files/Files.h"
#include "base/files/TemporaryFolder.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/store/Database.h"

namespace sandbox {
namespace {

TEST(AccountStore, KeepsWhatWasCommittedAndNoKeyInTheClear) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "accounts.sqlite";
    // Has to come back from FindLink as plain data, with the links table still there to answer.
    const std::string hostile = "x'); DROP TABLE links; --";
    Account account;
    std::string key;
    {
        // The block ends the store and the database before the file is read and opened again, so
        // what is found later comes from the file and not from memory.
        Database database(file);
        AccountStore store(database);
        account = store.Create();
        key = store.IssueAccessKey(account.pid);
        account.lures[7] = {.level = 2, .cards = 5};
        store.Link(account, EPlatform::GOOGLE, hostile);
        store.Save(account);
        EXPECT_TRUE(store.RecordOrder("paid"));

        // This transaction is never committed, so leaving the block undoes it. Had it been kept,
        // the bare account would have wiped the lures, and the order "refused" could not be
        // recorded again below.
        const auto abandoned = store.Begin();
        store.Save({.pid = account.pid});
        store.RecordOrder("refused");
    }
    EXPECT_EQ(ReadTextFile(file)->find(key), std::string::npos);

    Database database(file);
    AccountStore store(database);
    EXPECT_EQ(store.Find(account.pid)->lures, account.lures);
    EXPECT_EQ(store.FindLink(EPlatform::GOOGLE, hostile), account.pid);
    EXPECT_TRUE(store.IsAccessKey(account.pid, key));
    EXPECT_FALSE(store.IsAccessKey(account.pid, "0"));
    // A key belongs to one account: the right key with a new account's pid is refused.
    EXPECT_FALSE(store.IsAccessKey(store.Create().pid, key));
    // An order can be recorded once, and that holds across a reopening of the file.
    EXPECT_FALSE(store.RecordOrder("paid"));
    EXPECT_TRUE(store.RecordOrder("refused"));
}

TEST(AccountStore, ReadsWhatEarlierVersionsStored) {
    // As the sandbox stored it before the account listed its parts itself: maps with number keys are lists of pairs,
    // and a member that is missing, as "rewards" is here, keeps its default.
    const char* earlier = R"({"abGroups":[[2001,1]],"boosters":[[1,3]],"consent":{"accepted":true,"targetedAds":false,
        "under16":false},"licences":[[1,2],[2,1]],"links":[[1,"someone"]],"lures":[[100,{"cards":4,"inUse":true,
        "level":2,"rod":1}]],"purchases":[[9,1]],"pushLevel":1,"records":[[100,{"coins":20,"fish":100,
        "sizePoint":350,"stars":3}]],"rewardDay":739768,"rods":[[1,{"level":1,"row":1}]],"standing":{
        "coinRewardsToday":2,"coins":300,"experience":7,"goldBars":20,"level":3}})";
    const TemporaryFolder folder;
    const auto file = folder.Path() / "accounts.sqlite";
    Database database(file);
    AccountStore store(database);
    // Create makes a valid row first, and the raw update then swaps only its state for the earlier
    // text.
    const int64_t pid = store.Create().pid;
    database.Run("UPDATE accounts SET state = ? WHERE pid = ?", {earlier, pid});

    const Account account = store.Find(pid).value();
    // The stored text has no pid in it, so Find has to fill it in from elsewhere in the row.
    EXPECT_EQ(account.pid, pid);
    EXPECT_EQ(account.standing,
              (Standing{.level = 3, .experience = 7, .coins = 300, .goldBars = 20, .coinRewardsToday = 2}));
    EXPECT_EQ(account.lures.at(100), (Lure{.level = 2, .cards = 4, .rod = 1, .inUse = true}));
    EXPECT_EQ(account.records.at(100).sizePoint, 350);
    EXPECT_EQ(account.licences.at(2), ELicense::NORMAL);
    // The key 1 in the stored pair becomes EPlatform::GOOGLE, just as the licence value 1 becomes
    // ELicense::NORMAL.
    EXPECT_EQ(account.links.at(EPlatform::GOOGLE), "someone");
    EXPECT_EQ(account.pushLevel, static_cast<EPushConfigLevel>(1));
    EXPECT_TRUE(account.consent.accepted);
    EXPECT_TRUE(account.rewards.empty());
    // Every player then had started past the tutorial.
    EXPECT_TRUE(account.tutorial.finished);

    // Saving writes the account in the present form, so the second Find shows that nothing is lost
    // on the way from the earlier form to this one.
    store.Save(account);
    const Account again = store.Find(pid).value();
    EXPECT_EQ(again.lures, account.lures);
    EXPECT_EQ(again.standing, account.standing);
    EXPECT_EQ(again.abGroups, account.abGroups);
    EXPECT_EQ(again.rewardDay, account.rewardDay);
}

// Two maps, each with one rod and one fish; the second opens at level 3, and the levels after the
// first cost 10 and 20 experience.
struct PlayerTest : testing::Test {
    PlayerTest() {
        tables.RegistRefMap({{.ID = 1, .ReqLevel = 1}, {.ID = 2, .ReqLevel = 3}});
        tables.RegistRefEquip({{.ID = 1, .MapID = 1}, {.ID = 2, .MapID = 2}});
        tables.RegistRefFish({{.FishID = 100, .MapID = 1, .LureType = 1}, {.FishID = 200, .MapID = 2, .LureType = 1}});
        tables.RegistRefPlayerLevel({{1, 0}, {2, 10}, {3, 20}});
    }

    CReferenceManager tables;
    Scenarios scenarios;
    SteppedClock clock;
    // Declared last because its initializer uses the three members above, which must be built
    // before it.
    Realm realm{tables, scenarios, clock, Database({}), 1};
};

TEST_F(PlayerTest, LevellingUpOpensAMapWithItsRodAndLure) {
    Player player = Player::Create(realm);
    EXPECT_TRUE(player.OwnedLure(100).inUse);
    EXPECT_FALSE(player.account.licences.contains(2));

    // From level 1, 35 experience pays 10 for level 2 and 20 for level 3, and the 5 left over stay
    // on the account.
    player.AddExperience(35);
    EXPECT_EQ(player.account.standing.level, 3);
    EXPECT_EQ(player.account.standing.experience, 5);
    EXPECT_TRUE(player.account.licences.contains(2));
    // Goes from the lure to the id of the rod it is on, and from there to that rod's table row,
    // which has to be the one of map 2.
    EXPECT_EQ(player.account.rods.at(player.OwnedLure(200).rod).row, 2);
}

TEST_F(PlayerTest, RefusesWhatCannotBePaidOrGiven) {
    Player player = Player::Create(realm);
    // A copy taken before the attempts, so the last line can show that no refusal took or gave
    // anything.
    const Standing before = player.account.standing;
    // The payments ask for just one more than the player has. Lure 200 belongs to map 2, still
    // closed at level 1. Equip 257 has no row, but cut down to eight bits it would be 1, which has
    // one.
    const std::pair<std::function<void()>, EErrorCode> cases[] = {
        {[&] { player.Pay(ECostType::COIN, before.coins + 1); }, EErrorCode::NOT_ENOUGH_COIN},
        {[&] { player.Pay(ECostType::GOLDBAR, before.goldBars + 1); }, EErrorCode::NOT_ENOUGH_GOLDBAR},
        {[&] { player.Grant(EItemType::COIN, 0, -5); }, EErrorCode::INVALID},
        {[&] { player.Grant(EItemType::LURE, 200, 1); }, EErrorCode::NOT_UNLOCKED_MAP},
        {[&] { player.Grant(EItemType::EQUIP, 257, 1); }, EErrorCode::FAILED_TO_CREATE_ITEM},
    };
    for (const auto& [attempt, code] : cases) {
        EXPECT_THAT(attempt, testing::Throws<Refusal>(testing::Field(&Refusal::code, code)));
    }
    EXPECT_EQ(player.account.standing, before);
}

}  // namespace
}  // namespace sandbox
