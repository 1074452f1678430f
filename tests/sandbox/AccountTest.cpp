#include <gmock/gmock.h>

#include "base/files/Files.h"
#include "base/files/TemporaryFolder.h"
#include "sandbox/game/Player.h"

namespace sandbox {
namespace {

TEST(AccountStore, KeepsWhatWasCommittedAndNoKeyInTheClear) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "accounts.sqlite";
    const std::string hostile = "x'); DROP TABLE links; --";
    Account account;
    std::string key;
    {
        AccountStore store(file);
        account = store.Create();
        key = store.IssueAccessKey(account.pid);
        account.lures[7] = {.level = 2, .cards = 5};
        store.Link(account, EPlatform::GOOGLE, hostile);
        store.Save(account);
        EXPECT_TRUE(store.RecordOrder("paid"));

        const auto abandoned = store.Begin();
        store.Save({.pid = account.pid});
        store.RecordOrder("refused");
    }
    EXPECT_EQ(ReadTextFile(file)->find(key), std::string::npos);

    AccountStore store(file);
    EXPECT_EQ(store.Find(account.pid)->lures, account.lures);
    EXPECT_EQ(store.FindLink(EPlatform::GOOGLE, hostile), account.pid);
    EXPECT_TRUE(store.IsAccessKey(account.pid, key));
    EXPECT_FALSE(store.IsAccessKey(account.pid, "0"));
    EXPECT_FALSE(store.IsAccessKey(store.Create().pid, key));
    EXPECT_FALSE(store.RecordOrder("paid"));
    EXPECT_TRUE(store.RecordOrder("refused"));
}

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
    Realm realm{tables, scenarios, clock, AccountStore({}), Random(1)};
};

TEST_F(PlayerTest, LevellingUpOpensAMapWithItsRodAndLure) {
    Player player = Player::Create(realm);
    EXPECT_TRUE(player.OwnedLure(100).inUse);
    EXPECT_FALSE(player.account.licences.contains(2));

    player.AddExperience(35);
    EXPECT_EQ(player.account.standing.level, 3);
    EXPECT_EQ(player.account.standing.experience, 5);
    EXPECT_TRUE(player.account.licences.contains(2));
    EXPECT_EQ(player.account.rods.at(player.OwnedLure(200).rod).row, 2);
}

TEST_F(PlayerTest, RefusesWhatCannotBePaidOrGiven) {
    Player player = Player::Create(realm);
    const Standing before = player.account.standing;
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
