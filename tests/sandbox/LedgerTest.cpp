/*
 * Books rewards owed to players in a Ledger and claims them. Owe with the same player and reason
 * returns the entry that is already there, while another player may have the same reason. Claim
 * gives an entry out once, to its owner only, and a failed claim by someone else leaves it in
 * place.
 */
#include <gmock/gmock.h>

#include "sandbox/game/realm/Ledger.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(Ledger, EachRewardIsBookedOnceAndClaimedOnceByItsOwner) {
    Database database({});
    Ledger ledger(database);
    const int64_t first = ledger.Owe(1, "masters 12", EItemType::GOLDBAR, 0, 50);
    const int64_t second = ledger.Owe(1, "rush 300", EItemType::COIN, 0, 900);
    // A settlement that runs again books nothing twice.
    EXPECT_EQ(ledger.Owe(1, "masters 12", EItemType::GOLDBAR, 0, 50), first);
    ledger.Owe(2, "masters 12", EItemType::GOLDBAR, 0, 20);
    EXPECT_THAT(ledger.Unclaimed(1), ElementsAre(Field(&Owed::id, first), Field(&Owed::id, second)));

    EXPECT_EQ(ledger.Claim(2, first), std::nullopt);
    EXPECT_EQ(ledger.Claim(1, first),
              (Owed{.id = first, .pid = 1, .reason = "masters 12", .type = EItemType::GOLDBAR, .amount = 50}));
    EXPECT_EQ(ledger.Claim(1, first), std::nullopt);
    EXPECT_THAT(ledger.Unclaimed(1), ElementsAre(Field(&Owed::id, second)));

    // A claim in a request that is refused stays unclaimed.
    {
        // Never committed, so the end of the block rolls the claim back, although the claim itself
        // succeeded inside it.
        const Database::Transaction refused(database);
        ASSERT_TRUE(ledger.Claim(1, second));
    }
    EXPECT_THAT(ledger.Unclaimed(1), ElementsAre(Field(&Owed::id, second)));
}

}  // namespace
}  // namespace sandbox
