/*
 * Runs the game client in the lobby against an in-process sandbox server and checks that both
 * sides agree on event rounds, rankings and rewards. A test reads the client's managers for the
 * rush, the masters and the quests, and compares them with the realm's calendar, seasons and
 * rankings. Claims leave through EventRequests, and their error codes come back through EventNews
 * into the fixture's list, in order of arrival. The server's clock is moved by hand to end rounds
 * and seasons, with frames run in between so that the client can follow.
 */
#include <gmock/gmock.h>

#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "messages/Catalogue.h"
#include "protocol/news/EventNews.h"
#include "protocol/requests/EventRequests.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"
#include "sandbox/game/EventSeasons.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

using testing::ElementsAre;
using enum EEventType;

/// The game in the lobby against the sandbox of the events scenario, noting the claims' answers.
struct EventRulesTest : ScreenFixture {
    // Derived fixtures pass their own scenario names here, several in one string separated by
    // commas. The handler is added before the first wait, so an answer that arrives while the
    // lobby settles would be noted too.
    explicit EventRulesTest(std::string_view scenarios = "events") : ScreenFixture(scenarios) {
        EventNews::Instance().OnEventRewardReceiveEvent.Add([this](EErrorCode code) { answers.push_back(code); });
        // The lobby's reward checks are answered.
        Wait(2);
    }

    sandbox::Realm& Realm() { return servers.game.GetRealm(); }
    int64_t Pid() { return AccountManager::Instance().PID(); }
    RankingRewardQueue& RushRewards() { return FishRushManager::Instance().EventRankingRewardInfoQueue(); }
    RankingRewardQueue& MastersRewards() { return MastersManager::Instance().EventRankingRewardInfoQueue(); }
    // Waits after sending, so that the answer and its effect on the queues and balances are there
    // for the caller's next line.
    void Claim(EEventType type, EEventRewardType kind, int64_t round) {
        EventRequests::Instance().SendReceiveEventRewardReq(type, kind, round);
        Wait(1);
    }
    /// Moves the server's clock on, a few frames at a time so that every timer sees it pass.
    void Pass(TimeSpan span) {
        // The span is cut into 20 equal steps: 40 seconds pass as 20 moves of 2 seconds. The
        // integer division can drop up to 19 ticks, so a caller that must cross a boundary adds a
        // margin to the span. The waits come on top, 20 times 0.2.
        constexpr int kSteps = 20;
        for (int step = 0; step < kSteps; ++step) {
            clock.Advance(TimeSpan(span.Ticks() / kSteps));
            Wait(0.2f);
        }
    }

    // Grows for the whole test and is not cleared between claims, so a later expectation lists the
    // earlier answers as well.
    std::vector<EErrorCode> answers;
};

TEST_F(EventRulesTest, TheClientJoinsBothEventsByItselfAndFindsTheRewardsOfTheRoundsBehindIt) {
    const FishRushManager& rush = FishRushManager::Instance();
    EXPECT_TRUE(rush.IsRunningRound());
    // The client's view is held against the server's calendar and not against fixed values, since
    // the running round depends on the clock. The goal fish follows from the round's id.
    EXPECT_EQ(rush.RoundEndTime(), Realm().calendar.Current(sandbox::Board::Rush).end);
    EXPECT_EQ(rush.GoalFishID(), Realm().seasons.RushGoalFish(Realm().calendar.Current(sandbox::Board::Rush).id));
    // The player stands in this round already, with a catch of its goal fish, so that its popup shows the round.
    const auto mine = rush.myRecordInfo();
    ASSERT_TRUE(mine);
    EXPECT_GT(mine->Rank, 0);
    EXPECT_GT(mine->Point, 0);
    EXPECT_EQ(mine->FishID, rush.GoalFishID());
    const MastersManager& masters = MastersManager::Instance();
    EXPECT_TRUE(masters.IsRunningMasters());
    EXPECT_FALSE(masters.RefFishList().empty());
    MastersManager::Instance().SendSearchMastersRankingReq(false);
    Wait(1);
    EXPECT_GT(masters.RecordInfos().size(), 10u) << "full of bots";

    ASSERT_FALSE(RushRewards().IsEmpty());
    ASSERT_FALSE(MastersRewards().IsEmpty());
    const auto rushReward = RushRewards().Peek();
    // Rewards belong to rounds that are over: while round 57 runs, the head of the queue is the
    // reward of round 56.
    EXPECT_EQ(rushReward->RoundID, Realm().calendar.Current(sandbox::Board::Rush).id - 1);
    EXPECT_GT(rushReward->Rank, 0);
    ASSERT_TRUE(rushReward->ItemInfo);
    // Masters rewards are numbered by season, not by the calendar's rounds, so the previous
    // season's number is expected here.
    EXPECT_EQ(MastersRewards().Peek()->RoundID, Realm().seasons.Masters(ServerNow()).number - 1);

    // Joining again changes nothing, and the masters answer it all the same.
    MastersManager::Instance().SendJoinEventReq(nullptr);
    Wait(1);
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_TRUE(MastersManager::Instance().IsRunningMasters());
}

TEST_F(EventRulesTest, EachRewardIsPaidOnceAndAnUnknownOneIsRefused) {
    // Kept in a local because its round and amount are still read after the claim has taken it off
    // the queue.
    const auto reward = RushRewards().Peek();
    // Gold bars and coins are added up so that the check holds whichever of the two the reward
    // pays: either way the sum grows by the reward's amount.
    const int64_t before = AccountManager::Instance().GoldBar() + AccountManager::Instance().Coin();
    Claim(RUSH, EEventRewardType::RANKING, reward->RoundID);
    EXPECT_THAT(answers, ElementsAre(EErrorCode::SUCCESS));
    EXPECT_EQ(AccountManager::Instance().GoldBar() + AccountManager::Instance().Coin(),
              before + reward->ItemInfo->Amount);
    EXPECT_TRUE(RushRewards().IsEmpty()) << "the manager has taken it off its queue";

    // Three claims that must be refused: the round just paid, an event type that is none, and a
    // kind of reward that the rush has not got waiting.
    Claim(RUSH, EEventRewardType::RANKING, reward->RoundID);
    Claim(NONE, EEventRewardType::RANKING, 1);
    Claim(RUSH, EEventRewardType::MILESTONE, 0);
    // The first entry is still the answer to the paid claim. The three refusals follow it in the
    // order of sending.
    EXPECT_THAT(answers, ElementsAre(EErrorCode::SUCCESS, EErrorCode::EVENT_NOT_FOUND_REWARD,
                                     EErrorCode::EVENT_NOT_FOUND_REWARD, EErrorCode::EVENT_NOT_FOUND_REWARD));
    // Claims on the rush leave the masters' queue as it was.
    EXPECT_FALSE(MastersRewards().IsEmpty());
}

TEST_F(EventRulesTest, ARoundThatEndsIsSettledAndTheNextJoinedWithItsRewardWaiting) {
    // Both are read before the clock moves, because the calendar's current round and the manager's
    // goal fish change once the next round starts.
    const int32_t round = Realm().calendar.Current(sandbox::Board::Rush).id;
    const int32_t goal = FishRushManager::Instance().GoalFishID();
    // A catch of the goal fish counts, and another fish does not.
    Realm().rankings.Add(sandbox::Board::Rush, Pid(), goal, 3000, 2);
    std::vector<std::optional<DateTime>> settlement;
    // Called once when the settlement begins and once more by the time the next round is joined,
    // which is why the size is expected to be 1 and then 2.
    FishRushManager::Instance().AddInSettlement([&](std::optional<DateTime> end) { settlement.push_back(end); });

    // One second past the end: with 10 minutes left, 601 seconds pass in steps of 30.05. The
    // margin makes sure that the end is crossed, yet is short enough to find the settlement still
    // going on.
    Pass(FishRushManager::Instance().RoundEndTime() - ServerNow() + TimeSpan::FromSeconds(1));
    ASSERT_EQ(settlement.size(), 1u);
    EXPECT_TRUE(FishRushManager::Instance().IsSettlemneting());
    Pass(TimeSpan::FromSeconds(40));
    EXPECT_EQ(settlement.size(), 2u);
    EXPECT_TRUE(FishRushManager::Instance().IsRunningRound()) << "the next round was joined";
    EXPECT_EQ(FishRushManager::Instance().RoundEndTime(), Realm().calendar.Current(sandbox::Board::Rush).end);

    std::vector<int64_t> rounds;
    // The loop ends because an answered claim takes the head off the queue. Peek gives an empty
    // result once nothing is left.
    while (const auto head = RushRewards().Peek()) {
        rounds.push_back(head->RoundID);
        Claim(RUSH, EEventRewardType::RANKING, head->RoundID);
    }
    // The reward that was waiting at login has not been claimed in this test, so it stands before
    // that of the round just ended.
    EXPECT_THAT(rounds, ElementsAre(round - 1, round)) << "claimed in the order in which they came";
    EXPECT_THAT(answers, ElementsAre(EErrorCode::SUCCESS, EErrorCode::SUCCESS));
}

TEST_F(EventRulesTest, APlayerWhoStaysPlaysEveryRushRoundRankedInEach) {
    FishRushManager& rush = FishRushManager::Instance();
    // Empties the rush queue and returns the rounds in claiming order, so that a caller sees
    // exactly what had gathered since the last call.
    const auto claimAll = [&] {
        std::vector<int64_t> rounds;
        while (const auto head = RushRewards().Peek()) {
            rounds.push_back(head->RoundID);
            Claim(RUSH, EEventRewardType::RANKING, head->RoundID);
        }
        return rounds;
    };
    // Clears the reward waiting since login. Without this the first pass of the loop would find
    // two rounds and not one.
    claimAll();
    // The first pass starts from the round joined at login, the second from one that the client
    // joined by itself after a settlement. Two passes therefore show that the cycle can repeat.
    for (int played = 1; played <= 2; ++played) {
        const int32_t round = Realm().calendar.Current(sandbox::Board::Rush).id;
        ASSERT_TRUE(rush.IsRunningRound()) << "round " << played;
        ASSERT_EQ(rush.RoundEndTime(), Realm().calendar.At(sandbox::Board::Rush, round).end);
        // The goal fish is asked for anew in each pass, since it belongs to the round.
        Realm().rankings.Add(sandbox::Board::Rush, Pid(), rush.GoalFishID(), 3000, 2);
        Pass(rush.RoundEndTime() - ServerNow() + TimeSpan::FromSeconds(1));
        // An assertion that stops the test, because the next step means something only while the
        // settlement is still going on.
        ASSERT_TRUE(rush.IsSettlemneting());
        // A check of another's brings the round's reward before the settlement is over, as a server that pays
        // while it settles does.
        EventRequests::Instance().SendNotifyEventCheckReward(NONE);
        Wait(1);
        // The early reward cuts the settlement short: the next round is joined within this one
        // wait, without the clock being moved past the settlement.
        EXPECT_FALSE(rush.IsSettlemneting());
        EXPECT_TRUE(rush.IsRunningRound()) << "the round after round " << played << " was joined";
        EXPECT_THAT(claimAll(), ElementsAre(round));
    }
}

TEST_F(EventRulesTest, TheSeasonsThatBeginAreAnnouncedAndJoined) {
    // To the end of the masters' week, past the rush's nightly break.
    Pass(MastersManager::Instance().EndTime() - ServerNow() + TimeSpan::FromMinutes(1));
    // Joining after the jump takes the client some frames, and the rush may be on its break, so
    // the test waits for the state itself, with a limit of 60.
    ASSERT_TRUE(WaitFor([] { return FishRushManager::Instance().IsRunningRound(); }, 60));
    const FishRushManager& rush = FishRushManager::Instance();
    // Compared with the season that the server's clock stands in after the jump, so a manager
    // still holding the old season's times fails here.
    EXPECT_EQ(rush.StartTime(), Realm().seasons.Rush(ServerNow()).start);
    EXPECT_EQ(rush.RoundEndTime(), Realm().calendar.Current(sandbox::Board::Rush).end);
    const MastersManager& masters = MastersManager::Instance();
    EXPECT_TRUE(masters.IsRunningMasters());
    EXPECT_EQ(masters.StartTime(), Realm().seasons.Masters(ServerNow()).start);
}

TEST_F(EventRulesTest, TheQuestsPreviousSeasonsLeaveTheirMilestoneRewards) {
    QuestManager& quests = QuestManager::Instance();
    // Must hold before the next statement, which dereferences the reward.
    ASSERT_TRUE(quests.IsPrevSeasonReward());
    // Each waiting milestone names the package that it pays, as the popup shows it.
    const PrevSeasonReward& season = *quests.GetPrevSeasonReward();
    ASSERT_FALSE(season.RewardInfos.empty());
    // The map leads from a milestone's goal to a package id. Both a package that is not in the
    // data and one without rows count as failures.
    for (const auto& [goal, package] : season.RewardInfos) {
        const auto* rows = DataManager::Instance().GetPackage(package);
        EXPECT_TRUE(rows && !rows->empty()) << goal << ": " << package;
    }
    // Held apart here, unlike in the ranking tests, because the two claims pay known amounts of
    // each currency.
    const int64_t goldBars = AccountManager::Instance().GoldBar(), coins = AccountManager::Instance().Coin();
    quests.SendReceiveEventRewardReq(NORMALQUEST, 0);
    Wait(1);
    quests.SendReceiveEventRewardReq(UNLOCKQUEST, 1);
    Wait(1);
    // 400 coins and 20 gold bars for the season's, 900 coins and boosters for the map's.
    EXPECT_EQ(AccountManager::Instance().GoldBar(), goldBars + 20);
    // Both claims add up: 400 and 900 make 1300 coins more than before.
    EXPECT_EQ(AccountManager::Instance().Coin(), coins + 400 + 900);
    EXPECT_FALSE(quests.IsPrevSeasonReward());
    // The same two claims in the opposite order, with one wait for both. The coins must stay at
    // the total reached above.
    quests.SendReceiveEventRewardReq(UNLOCKQUEST, 1);
    quests.SendReceiveEventRewardReq(NORMALQUEST, 0);
    Wait(1);
    EXPECT_EQ(AccountManager::Instance().Coin(), coins + 400 + 900) << "each is paid once";
}

TEST_F(EventRulesTest, ALandedGoalFishMovesThePlayerUpTheRankingsThatCountIt) {
    // A player object on the server's side, for the account that the client is logged in with. The
    // catch can so be ranked without playing it, and the pushes it causes gather in toldLate.
    sandbox::Player player{Realm(), Realm().accounts.Find(Pid()).value()};
    const int32_t goal = FishRushManager::Instance().GoalFishID();
    // Read before the catch, as the player may already have points in this round. Without a place,
    // a default Ranked supplies the number.
    const int32_t before =
        Realm()
            .rankings.Find(sandbox::Board::Rush, Realm().calendar.Current(sandbox::Board::Rush).id, Pid())
            .value_or(sandbox::Ranked{})
            .points;
    sandbox::RankCatch(player, {.fish = goal, .sizePoint = 800, .stars = 2});
    const auto mastersGoals = Realm().seasons.MastersGoalFish(Realm().seasons.Masters(ServerNow()).number);
    // Whether the rush's goal fish is also one of the masters' depends on the round and the
    // season, so the expected number of pushes is worked out: one for the rush, and a second if
    // the masters count the fish.
    const bool countsInMasters = std::ranges::find(mastersGoals, goal) != mastersGoals.end();
    EXPECT_EQ(player.toldLate.size(), countsInMasters ? 2u : 1u) << "a push for each ranking that changed";
    const auto rushPlace =
        Realm().rankings.Find(sandbox::Board::Rush, Realm().calendar.Current(sandbox::Board::Rush).id, Pid());
    ASSERT_TRUE(rushPlace);
    EXPECT_EQ(rushPlace->points, before + 800);

    // A second object for the same account, so that its list of pushes starts empty.
    sandbox::Player other{Realm(), Realm().accounts.Find(Pid()).value()};
    constexpr int kNoGoal = 301;
    sandbox::RankCatch(other, {.fish = kNoGoal, .sizePoint = 800});
    EXPECT_TRUE(other.toldLate.empty());

    // The client's own record is refreshed by asking for the ranking, and must then show the same
    // points as the server's board.
    FishRushManager::Instance().SendSearchRushRankingReq(false);
    Wait(1);
    const auto mine = FishRushManager::Instance().myRecordInfo();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->Point, before + 800);
    EXPECT_EQ(mine->FishID, goal);
}

// Adds a second scenario to the events one, under which a rush reward that can no longer be
// claimed stands first in the queue.
struct StaleRewardTest : EventRulesTest {
    StaleRewardTest() : EventRulesTest("events,stale-reward") {}
};

TEST_F(StaleRewardTest, TheFirstRewardIsOneThatWasPaidAndItsClaimIsRefused) {
    std::vector<int64_t> rounds;
    // Ends only if a refused claim takes its reward off the queue too. If it stayed, the same head
    // would be claimed again without end.
    while (const auto head = RushRewards().Peek()) {
        rounds.push_back(head->RoundID);
        Claim(RUSH, EEventRewardType::RANKING, head->RoundID);
    }
    const int32_t round = Realm().calendar.Current(sandbox::Board::Rush).id;
    // While round 57 runs, the queue holds 55 and then 56: the first is refused, and the second is
    // still paid.
    EXPECT_THAT(rounds, ElementsAre(round - 2, round - 1));
    EXPECT_THAT(answers, ElementsAre(EErrorCode::EVENT_NOT_FOUND_REWARD, EErrorCode::SUCCESS));
}

/// The quests' last round, in which the player placed.
struct QuestRankingTest : EventRulesTest {
    QuestRankingTest() : EventRulesTest("quest-ranking") {}
};

TEST_F(QuestRankingTest, APlaceInAQuestRoundThatEndedIsPaidOnce) {
    // A reference to the manager's own queue, so that the check at the end sees what the claims
    // did to it.
    RankingRewardQueue& rewards = QuestManager::Instance().EventRankingRewardInfoQueue();
    const auto reward = rewards.Peek();
    ASSERT_TRUE(reward);
    // The round before the running one is the latest that has ended, and the rank in its reward
    // must match the place on the server's board.
    const int32_t round = Realm().calendar.Current(sandbox::Board::Quest).id - 1;
    EXPECT_EQ(reward->EventType, NORMALQUEST);
    EXPECT_EQ(reward->RoundID, round);
    const auto place = Realm().rankings.Find(sandbox::Board::Quest, round, Pid());
    ASSERT_TRUE(place);
    EXPECT_EQ(reward->Rank, place->rank);
    ASSERT_TRUE(reward->ItemInfo);
    EXPECT_GT(reward->ItemInfo->Amount, 0);

    const int64_t before = AccountManager::Instance().GoldBar() + AccountManager::Instance().Coin();
    // The first claim pays, the second repeats it, and the third asks for the round still running.
    Claim(NORMALQUEST, EEventRewardType::RANKING, round);
    Claim(NORMALQUEST, EEventRewardType::RANKING, round);
    Claim(NORMALQUEST, EEventRewardType::RANKING, round + 1);
    EXPECT_THAT(answers, ElementsAre(EErrorCode::SUCCESS, EErrorCode::EVENT_NOT_FOUND_REWARD,
                                     EErrorCode::EVENT_NOT_FOUND_REWARD))
        << "the running round is not paid before it ends";
    EXPECT_EQ(AccountManager::Instance().GoldBar() + AccountManager::Instance().Coin(),
              before + reward->ItemInfo->Amount);
    EXPECT_TRUE(rewards.IsEmpty());
}

}  // namespace
