/*
 * Plays the beginner tutorial with a client against the sandbox and checks which messages arrive,
 * in what order, and what the server stores. The fixture wraps the Net() handlers before it
 * connects: each wrapper logs a protocol id in arrived, may copy fields into the other members,
 * and passes the record on. Tests act through Report, Do and Claim, which each wait for the news,
 * while Since hands over the log and empties it. A scenario name given to the constructor decides
 * what kind of player logs in.
 */
#include <gmock/gmock.h>

#include "app/wiring/FeatureWiring.h"
#include "messages/Catalogue.h"
#include "protocol/AccountManager.h"
#include "protocol/requests/EventRequests.h"
#include "protocol/requests/PlayerRequests.h"
#include "sandbox/game/realm/Quests.h"
#include "sandbox/game/rules/Battle.h"
#include "sandbox/game/rules/Quests.h"
#include "tests/support/ConnectedFixture.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Deed = sandbox::Deed;

/// The client against the sandbox, noting by protocol id the tutorial's messages and those around them.
struct TutorialSandboxTest : ConnectedFixture {
    explicit TutorialSandboxTest(std::string_view scenarios = {}) {
        // Set before Connect, so that the login already meets the scenario; the empty default
        // gives a newcomer at step 0.
        servers.scenarios.Set(scenarios);
        WireFeatures();
        Note(Net().LoginAckEvent, 20000, [this](const auto& ack) { loginStep = ack.TutorialStep; });
        Note(Net().NotifyLureInfoEvent, 20006);
        Note(Net().NotifyOpenPackageInfoEvent, 20029);
        Note(Net().QuestMilestoneRewardAckEvent, 20051);
        Note(Net().NotifyQuestProgressEvent, 20053, [this](const auto& notice) {
            if (!notice.QuestEvent || notice.QuestEvent->EventType != EEventType::BEGINNER_QUEST) {
                // Note has just pushed this message's id, so back() is this very message. Renaming
                // it lets Since drop it, and the early return keeps its quests out of pushed.
                arrived.back() = kOtherProgress;
                return;
            }
            for (const auto& quest : notice.QuestList) pushed.push_back({quest->QuestID, quest->Value, quest->State});
        });
        Note(Net().NotifyQuestEventInfoEvent, 20069);
        Note(Net().NotifyWeeklyQuestEventInfoEvent, 20070);
        Note(Net().NotifyUnlockQuestEventInfoEvent, 20071);
        Note(Net().NotifyQuestInfoEvent, 20081);
        Note(Net().NotifyWeeklyQuestInfoEvent, 20082);
        Note(Net().NotifyUnlockQuestInfoEvent, 20083);
        Note(Net().NotifyQuestMileStoneInfoEvent, 20085);
        Note(Net().NotifyWeeklyQuestMileStoneInfoEvent, 20086);
        Note(Net().NotifyUnlockQuestMileStoneInfoEvent, 20087);
        Note(Net().NotifyBeginnerMastersEventInfoEvent, 20092);
        Note(Net().NotifyBeginnerQuestEventInfoEvent, 20095, [this](const auto& notice) { state = notice.State; });
        Note(Net().NotifyBeginnerQuestInfoEvent, 20096, [this](const auto& notice) {
            points = notice.QuestPoint;
            // listed holds only the latest list, while pushed keeps growing until a test clears
            // it.
            listed.clear();
            for (const auto& quest : notice.TutorialQuestList) listed.push_back(quest->QuestID);
        });
        Note(Net().NotifyBeginnerQuestMileStoneInfoEvent, 20097);
        Connect();
    }

    struct Pushed {
        int32_t quest = 0;
        int32_t value = 0;
        EQuestState state{};
        bool operator==(const Pushed&) const = default;
    };

    /// Notes the message and passes it on to the client's own handler.
    template <class Handler, class Look = std::nullptr_t>
    void Note(Handler& event, int id, Look look = nullptr) {
        event = [this, passOn = event, id, look](const auto& record) {
            arrived.push_back(id);
            // Runs after push_back, because the progress look rewrites the last entry of arrived.
            if constexpr (!std::is_same_v<Look, std::nullptr_t>) look(record);
            // An event without a handler of its own can be noted too, so the copy is checked
            // before the call.
            if (passOn) passOn(record);
        };
    }
    sandbox::Account Stored() { return servers.game.Accounts().Find(AccountManager::Instance().PID()).value(); }
    void Report(int step) {
        PlayerRequests::Instance().SendNotifyCompleteTutorialStep(step);
        Wait(0.5f);
    }
    /// As though the player had done it, with the news that follows.
    void Do(const Deed& deed) {
        // Settles the deed on the server's side, so the client gets the resulting messages without
        // having played.
        servers.game.GetDesk().Settle(AccountManager::Instance().PID(),
                                      [&deed](sandbox::Player& player) { sandbox::CountDeed(player, deed); });
        Wait(0.5f);
    }
    void Claim(int milestone) {
        EventRequests::Instance().SendQuestMilestoneRewardReq(EEventType::BEGINNER_QUEST, 0, milestone);
        Wait(0.5f);
    }
    /// What arrived of the tutorial's since the last look.
    std::vector<int> Since() {
        // Emptying the log here means a second call straight after returns nothing. The filter
        // keeps the order of arrival, so tests can compare whole sequences.
        std::vector<int> since = std::exchange(arrived, {});
        constexpr std::array kTutorials{20029, 20051, 20053, 20092, 20095, 20096, 20097};
        std::erase_if(since, [&](int id) { return std::ranges::find(kTutorials, id) == kTutorials.end(); });
        return since;
    }

    /// The progress of other quest events, which the same deeds advance.
    static constexpr int kOtherProgress = -20053;

    std::vector<int> arrived;
    std::vector<Pushed> pushed;
    std::vector<int32_t> listed;
    // -1 means that no notice has come yet, as 0 is a real value for a newcomer; loginStep works
    // the same way.
    int32_t points = -1;
    int loginStep = -1;
    ETutorialEventState state{};
};

// The right deed for quests 9101 and 9401, and a wrong one for 9201, which wants fish 101, and for
// 9601, which wants a booster as well.
constexpr Deed kCatch{.kind = Deed::Kind::Catch, .map = 1, .fish = 102};

struct FinishedTutorialTest : TutorialSandboxTest {
    FinishedTutorialTest() : TutorialSandboxTest("tutorial-done") {}
};

TEST_F(TutorialSandboxTest, ANewcomerLogsInAtTheTutorialsStartWithTheBeginnerQuestsBeforeTheOthers) {
    EXPECT_EQ(loginStep, 0);
    EXPECT_EQ(state, ETutorialEventState::RUNNING);
    // After the login answer, 20095 to 20097 bring the beginner quests. The plain, weekly and
    // unlock quests follow, each as event, list and milestones, and the lures come last.
    EXPECT_THAT(arrived, ElementsAre(20000, 20095, 20096, 20097, 20069, 20081, 20085, 20070, 20082, 20086, 20071, 20083,
                                     20087, 20006))
        << "no masters round before the tutorial opens it";
    EXPECT_THAT(listed, ElementsAre(9101));
    EXPECT_EQ(points, 0);
}

TEST_F(FinishedTutorialTest, APlayerPastTheTutorialHearsThatItIsOverInTheSameOrder) {
    EXPECT_EQ(loginStep, 8);
    EXPECT_EQ(state, ETutorialEventState::COMPLETE);
    // Unlike a newcomer's login, this one has no 20096 or 20097; 20095 still comes, to carry the
    // COMPLETE state.
    const std::vector<int> expected{20000, 20095, 20069, 20081, 20085, 20070, 20082, 20086, 20071, 20083, 20087, 20006};
    EXPECT_THAT(arrived, ElementsAreArray(expected)) << "nothing more of the beginner quests";
    const sandbox::TutorialBook book = Stored().tutorial;
    EXPECT_TRUE(book.finished && book.step == 8 && book.received.size() == 4);
    EXPECT_EQ(Stored().standing.coins, 300) << "and nothing to show for it";
}

/// A feature's scenario shows a player past the tutorial, which would otherwise lock battles and events.
struct FeatureScenarioTest : TutorialSandboxTest, testing::WithParamInterface<const char*> {
    FeatureScenarioTest() : TutorialSandboxTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Scenarios, FeatureScenarioTest,
                         testing::Values("shop", "tackle", "broke", "short-of-coins", "veteran", "events",
                                         "beginner-masters", "quests", "day-change", "quest-ranking", "stale-reward",
                                         "battle-server", "no-rival", "rival-even", "rival-idle", "rival-strong",
                                         "two-fish"),
                         [](const auto& info) {
                             // GoogleTest allows no hyphens in a parameter's test name, so
                             // "short-of-coins" becomes "shortofcoins". The names must still
                             // differ from each other once the hyphens are gone.
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

TEST_P(FeatureScenarioTest, BringsAPlayerPastTheTutorial) {
    EXPECT_EQ(loginStep, 8);
    EXPECT_TRUE(Stored().tutorial.finished);
}

TEST_F(TutorialSandboxTest, EachStepIsStoredOnceAndTheFurthestStandsAcrossALogin) {
    // Pairs of a reported step and the step stored after it. A report may skip ahead from 1 to 3,
    // a late 2 leaves 3 standing, and 99 is cut to the last step, 8.
    const std::pair<int, int> reports[] = {{1, 1}, {1, 1}, {3, 3}, {2, 3}, {99, 8}};
    for (const auto& [reported, stored] : reports) {
        Report(reported);
        EXPECT_EQ(Stored().tutorial.step, stored) << reported;
    }
    AccountManager::Instance().Logout();
    Connect();
    EXPECT_EQ(loginStep, 8);
    EXPECT_EQ(state, ETutorialEventState::RUNNING) << "the event waits for its quests and milestones";
}

// The first group takes two catches, each its own push, and the list changes only once the step after the milestone
// is reported; each later group is done by its own deed, which counts nothing before its step.
TEST_F(TutorialSandboxTest, EachGroupIsDoneByItsDeedAndTheNextComesOnlyAfterTheStep) {
    // Throws away the login's messages, so that the next look shows only what the deed brought.
    Since();
    Do(kCatch);
    EXPECT_THAT(pushed, ElementsAre(Pushed{9101, 1, EQuestState::IN_PROCESS}));
    EXPECT_THAT(Since(), ElementsAre(20053));
    Report(1);
    EXPECT_THAT(Since(), ElementsAre(20096)) << "each step brings the list again";
    Report(1);
    EXPECT_THAT(Since(), ElementsAre()) << "but a step reported again does not";
    Do(kCatch);
    EXPECT_THAT(Since(), ElementsAre(20053, 20096)) << "the completing push, then the points";
    EXPECT_EQ(points, 10);
    // Quest 9101 is complete but stays listed: the next group appears only at step 3, after the
    // milestone has been claimed.
    EXPECT_THAT(listed, ElementsAre(9101));
    Report(2);
    Since();
    Claim(1);
    // The milestones with the claim noted come first, then the answer to the claim, and last the
    // package with its contents.
    EXPECT_THAT(Since(), ElementsAre(20097, 20051, 20029));
    EXPECT_TRUE(Stored().lures.contains(101) && !Stored().lures.at(101).inUse) << "the lure of the next group";
    Report(3);
    EXPECT_THAT(listed, ElementsAre(9201));

    struct Group {
        int step;
        Deed wrong, right;
        int32_t quest;
    };
    const Group groups[] = {
        {4, kCatch, {.kind = Deed::Kind::Catch, .map = 1, .fish = 101}, 9201},
        {5, {.kind = Deed::Kind::BattleJoined}, {.kind = Deed::Kind::MastersJoined}, 9301},
        {6, {.kind = Deed::Kind::Catch, .map = 2, .fish = 201}, kCatch, 9401},
        {7, {.kind = Deed::Kind::BattleWon}, {.kind = Deed::Kind::BattleJoined}, 9501},
        {8, kCatch, {.kind = Deed::Kind::Catch, .map = 1, .fish = 102, .boosters = {1}}, 9601},
    };
    for (const Group& group : groups) {
        Since();
        pushed.clear();
        Do(group.wrong);
        EXPECT_THAT(Since(), testing::Not(testing::Contains(20053))) << group.step;
        Do(group.right);
        // Quest 9401 needs two catches, so the deed is done twice for every group; the quests that
        // need one are already complete by then.
        Do(group.right);
        ASSERT_FALSE(pushed.empty()) << group.step;
        // The value is compared with itself because the needed counts differ between groups, which
        // leaves the quest and its state to be checked.
        EXPECT_EQ(pushed.back(), (Pushed{group.quest, pushed.back().value, EQuestState::COMPLETE})) << group.step;
        Report(group.step);
        // group refers to the array element itself, so &group + 1 is the next group; the last one
        // has none and is left out.
        if (&group != std::end(groups) - 1) {
            EXPECT_THAT(listed, ElementsAre((&group + 1)->quest)) << group.step;
        }
    }
    // Six groups at 10 points each: 9101 and the five in the table.
    EXPECT_EQ(points, 60);
    EXPECT_EQ(state, ETutorialEventState::RUNNING);
}

TEST_F(TutorialSandboxTest, TheEventEndsWithTheLastMilestoneBeforeItsPackageIsShown) {
    auto finished = servers.game.Accounts().Find(AccountManager::Instance().PID()).value();
    sandbox::Player player{servers.game.GetRealm(), finished};
    for (const Deed& deed : {kCatch, kCatch}) sandbox::CountDeed(player, deed);
    // Every group done, every step reported, no milestone claimed.
    for (int32_t quest : {9201, 9301, 9401, 9501, 9601}) player.account.tutorial.quests[quest] = {1, true};
    // This quest takes two catches, so its count is 2 where the others have 1.
    player.account.tutorial.quests[9401] = {2, true};
    player.account.tutorial.step = 8;
    // Saved past the desk, so no message goes out and the client learns of the new state only by
    // logging in again.
    servers.game.Accounts().Save(player.account);
    AccountManager::Instance().Logout();
    Connect();
    ASSERT_EQ(points, 60);

    // Claimed out of order with 3 left for the end: the event closes when all four are claimed,
    // whichever number comes last.
    for (int milestone : {4, 2, 1}) {
        Claim(milestone);
        EXPECT_EQ(state, ETutorialEventState::RUNNING) << milestone;
    }
    Since();
    Claim(3);
    EXPECT_THAT(Since(), ElementsAre(20095, 20097, 20051, 20029));
    EXPECT_EQ(state, ETutorialEventState::COMPLETE);
    Claim(3);
    // The event is over by now, so a repeated claim is refused because there is no such event.
    EXPECT_THAT(prompts.errors, ElementsAre(EErrorCode::EVENT_NOT_FOUND_EVENT));
}

TEST_F(TutorialSandboxTest, ALoginCountsTheStepsThatTheClientDidNotLiveToReport) {
    const auto relogin = [this] {
        AccountManager::Instance().Logout();
        Connect();
        return loginStep;
    };
    Do(kCatch);
    // Report is never called here, so the server works the step out from the account: one catch
    // gives 1, the second gives 2 and the claimed milestone gives 3.
    EXPECT_EQ(relogin(), 1);
    Do(kCatch);
    EXPECT_EQ(relogin(), 2);
    Claim(1);
    EXPECT_EQ(relogin(), 3);
    EXPECT_EQ(relogin(), 3) << "the lure's quest is still to do";
    EXPECT_THAT(listed, ElementsAre(9201));
}

TEST_F(TutorialSandboxTest, TheBeginnerMastersRoundOpensOnceTheLuresStepIsReported) {
    // No deed is done in this test, so the masters round depends on the reported step alone.
    for (int step = 1; step <= 3; ++step) Report(step);
    EXPECT_THAT(arrived, testing::Not(testing::Contains(20092)));
    Since();
    Report(4);
    EXPECT_THAT(Since(), testing::Contains(20092));
    Report(4);
    EXPECT_THAT(Since(), testing::Not(testing::Contains(20092))) << "told once";
    AccountManager::Instance().Logout();
    Connect();
    EXPECT_THAT(Since(), testing::Contains(20092)) << "and at every login after";
}

TEST_F(TutorialSandboxTest, APlayerInTheTutorialMeetsTheScriptedOpponentThoughAnotherPlayerSearches) {
    sandbox::Realm& realm = servers.game.GetRealm();
    const auto searching = [&](bool finished) {
        sandbox::Account account = sandbox::Player::Create(realm).account;
        account.tutorial.finished = finished;
        servers.game.Accounts().Save(account);
        // These players have no client behind them, so their searches are entered in the realm by
        // hand and RunBattles is called directly.
        realm.battles.searches[account.pid] = {.pid = account.pid, .since = realm.clock.UtcNow()};
        return account.pid;
    };
    const int64_t learner = searching(false), other = searching(true), third = searching(true);
    // All three searches began before the clock moved, so they have waited equally long and the
    // finished flag is what sets the learner apart.
    clock.Advance(TimeSpan::FromSeconds(5));
    sandbox::RunBattles(realm);
    const sandbox::Room* room = realm.rooms.Of(learner);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->Across(learner).scripted);
    ASSERT_NE(realm.rooms.Of(other), nullptr);
    // If the learner had been paired with one of the others, the third player would have been left
    // without this opponent.
    EXPECT_EQ(realm.rooms.Of(other)->Across(other).pid, third) << "the others still meet each other";
}

}  // namespace
