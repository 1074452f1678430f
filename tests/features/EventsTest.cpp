/*
 * Plays server notices and answers to the event managers and checks which requests come back, in
 * what order and after how long. The fixture's server notes join, check and tutorial-step requests
 * in lists and answers none of them, so a test that needs an answer raises it itself through
 * Net(). Wait moves time on, which lets requests arrive and also runs the managers' timers. End
 * times are offsets from ServerNow(), so the waits in a test have to be read against the end times
 * and table values set before them.
 */
#include <gmock/gmock.h>

#include "app/wiring/EventWiring.h"
#include "events/EventRewardManager.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "messages/Catalogue.h"
#include "protocol/AccountManager.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"
#include "tests/support/ConnectedFixture.h"

using testing::ElementsAre;
using enum EEventType;

namespace {

/// The client, connected to a server that only notes what it is asked.
struct EventsTest : ConnectedFixture {
    EventsTest() {
        sandbox::GameServer& server = servers.server;
        // The empty handler leaves the login unanswered, so the server logs nobody in; the tests
        // that need a player call AccountManager::LoggedIn themselves.
        server.On<C2GSProtocol_LoginReq>([](auto&, auto&) {});
        server.On<C2GSProtocol_JoinEventReq>([this](auto&, auto& request) { joins.push_back(request.EventType); });
        server.On<C2GSProtocol_NotifyEventCheckReward>(
            [this](auto&, auto& request) { checks.push_back(request.EventType); });
        server.On<C2GSProtocol_NotifyCompleteTutorialStep>(
            [this](auto&, auto& step) { steps.push_back(step.TutorialStep); });
        WireEvents();
        // There are no screens here to claim in.
        EventRewardManager::Instance().OpenClaimPopup = nullptr;
        // The handlers and the wiring have to stand before the connection opens, or the first
        // messages would pass without them.
        Connect();
    }

    // Raises one notice with a ranking reward for each round number. The list starts with a null
    // entry, so every announcement also makes the receiver step over one before it reaches the
    // real rewards.
    static void Announce(std::initializer_list<int64_t> rounds) {
        GS2CProtocol_NotifyEventRankingRewardInfo notice{{nullptr}};
        for (const int64_t round : rounds)
            notice.RewardInfos.emplace_back(new CEventRankingRewardInfo{RUSH, 1, {}, round});
        Net().NotifyEventRankingRewardInfoEvent(notice);
    }

    // Event types in the order in which they reach the server. No test empties these lists, so a
    // later assertion counts the earlier requests too.
    std::vector<EEventType> joins, checks;
    std::vector<int> steps;
};

TEST_F(EventsTest, ANewQuestSeasonIsJoinedOnlyBeforeItsDeadline) {
    QuestManager& quests = QuestManager::Instance();
    // Joining closes this many minutes before the season ends. With 1 minute and an end 63 seconds
    // away, 63 - 60 leaves a window of 3 seconds.
    quests.RoundEnterPreventMin = 1;
    Net().NotifyQuestEventInfoEvent(
        {.State = ESeasonState::RUNNING, .SeasonID = 4, .EndTime = ServerNow().AddSeconds(63), .IsNewSeason = true});
    int entered = 0;
    quests.SendJoinEventReq(NORMALQUEST, 0, [&] { ++entered; });
    // The join is sent but unanswered: input is held back and the callback waits for the answer.
    EXPECT_TRUE(prompts.blocked && entered == 0);
    Net().Receive(GS2CProtocol_JoinEventAck{.EventType = NORMALQUEST});
    EXPECT_TRUE(!prompts.blocked && entered == 1 && quests.SeasonID() == 4);

    // After 4 seconds 59 are left, less than the 60 that joining needs, so the second call must
    // neither send a request nor run its callback.
    Wait(4);
    quests.SendJoinEventReq(NORMALQUEST, 0, [&] { ++entered; });
    // Gives a request, had one been sent, the time to reach the server, so that the single entry
    // in joins proves there was none.
    Wait(1);
    EXPECT_THAT(joins, ElementsAre(NORMALQUEST));
    EXPECT_EQ(entered, 1);
}

TEST_F(EventsTest, AMilestoneJustReachedIsClaimableButNeitherTheRewardNorTheNext) {
    const auto stone = [](int order, int goal, bool received) {
        return std::make_shared<CQuestMileStoneInfo>(CQuestMileStoneInfo{order, goal, 0, received});
    };
    Net().NotifyQuestInfoEvent({.QuestPoint = 100});
    // The milestones come out of order and with a null among them, so the manager cannot go by
    // position: the answer is 1 although 3 came first.
    Net().NotifyQuestMileStoneInfoEvent({{stone(3, 150, false), nullptr, stone(1, 50, false), stone(2, 100, false)}});
    QuestManager& quests = QuestManager::Instance();
    EXPECT_EQ(quests.GetRewardMileStone(NORMALQUEST, -1)->OrderID, 1);

    // Milestone 1 is sent again alone, now as received, and milestone 3 is still found below, so a
    // notice updates the stored milestones instead of replacing them.
    Net().NotifyQuestMileStoneInfoEvent({{stone(1, 50, true)}});
    // Milestone 2 has a goal of exactly 100, equal to the points. It is returned neither as the
    // reward nor as the next one, which is 3 with its goal of 150, while IsMileStoneRewardCheck
    // does count it.
    EXPECT_FALSE(quests.GetRewardMileStone(NORMALQUEST, -1));
    EXPECT_EQ(quests.GetNextMileStone(NORMALQUEST, -1)->OrderID, 3);
    EXPECT_TRUE(quests.IsMileStoneRewardCheck(NORMALQUEST, -1));
}

TEST_F(EventsTest, ARushRoundIsSettledThenCheckedThenJoinedAgain) {
    CReferenceManager::Instance().LoadTable("RefRushConfig", "RushRankingRewardProccessingTime;3");
    // The round ends at 2 seconds and the settlement takes the 3 seconds from the table, so it
    // lasts from 2 to 5. The first look, at 3, falls inside it; the second, at 6, comes after it.
    Net().NotifyRushEventInfoEvent({.State = ESeasonState::RUNNING,
                                    .EndTime = ServerNow().AddHours(1),
                                    .RoundEndTime = ServerNow().AddSeconds(2)});
    Net().SearchRushMyRankAckEvent({});
    Wait(3);
    EXPECT_TRUE(FishRushManager::Instance().IsSettlemneting() && checks.empty() && joins.empty());
    Wait(3);
    EXPECT_THAT(checks, ElementsAre(RUSH));
    EXPECT_THAT(joins, ElementsAre(RUSH));
}

TEST_F(EventsTest, ARushRoundSettledByTheServerOrAnnouncedOverEarlyStillLeadsIntoTheNext) {
    CReferenceManager::Instance().LoadTable("RefRushConfig", "RushRankingRewardProccessingTime;3");
    FishRushManager& rush = FishRushManager::Instance();
    const auto announce = [](std::optional<DateTime> roundEnd) {
        Net().NotifyRushEventInfoEvent(
            {.State = ESeasonState::RUNNING, .EndTime = ServerNow().AddHours(1), .RoundEndTime = roundEnd});
    };
    announce(ServerNow().AddSeconds(2));
    Net().SearchRushMyRankAckEvent({});
    Wait(3);
    ASSERT_TRUE(rush.IsSettlemneting());
    // The rewards of a ranked player end the settlement: the server has settled the round without being asked.
    Announce({7});
    EXPECT_FALSE(rush.IsSettlemneting());
    // This is second 4, while the settlement would have lasted until 5 by the clock. The join
    // therefore follows from the arrival of the rewards, and no check has been sent.
    Wait(1);
    EXPECT_TRUE(checks.empty());
    EXPECT_THAT(joins, ElementsAre(RUSH));

    // The server tells of its next round while this clock is still short of the round's end: the round is settled
    // first, and joining waits for its check.
    announce(ServerNow().AddSeconds(5));
    Net().SearchRushMyRankAckEvent({});
    // Without a round end the notice starts the settlement at once, although the round had about 5
    // seconds to go.
    announce(std::nullopt);
    EXPECT_TRUE(rush.IsSettlemneting());
    EXPECT_THAT(joins, ElementsAre(RUSH));
    // The 3 seconds of settlement count from the notice just raised, so they are over by now.
    // Counted from the round's end they would last until 5 + 3 = 8, and the check would still be
    // outstanding.
    Wait(4);
    EXPECT_THAT(checks, ElementsAre(RUSH));
    EXPECT_THAT(joins, ElementsAre(RUSH, RUSH));
}

TEST_F(EventsTest, ALandedFishAsksForTheRunningRankingsOnceACoolDownWhateverTheAnswersCode) {
    constexpr int kCoolDown = 10;
    CReferenceManager::Instance().LoadTable("RefCommonConfig", fmt::format("InOutRankCooltime;{}", kCoolDown));
    std::vector<EEventType> asked;
    servers.server.On<C2GSProtocol_SearchRushRankingReq>([&](auto&, auto& request) {
        EXPECT_TRUE(request.IsInOutRank);
        asked.push_back(RUSH);
    });
    servers.server.On<C2GSProtocol_SearchMastersRankingReq>([&](auto&, auto&) { asked.push_back(MASTERS); });
    // Round and event end an hour from now, far beyond the waits in this test, so no settlement
    // mixes in with the ranking requests.
    const DateTime end = ServerNow().AddHours(1);
    Net().NotifyRushEventInfoEvent({.State = ESeasonState::RUNNING, .EndTime = end, .RoundEndTime = end});
    Net().NotifyMastersEventInfoEvent({.State = ESeasonState::RUNNING, .EndTime = end});
    // Ends one game, allows half a second for requests to arrive and returns those of this game
    // alone, as the list is emptied first.
    const auto landed = [&](bool isHook, EErrorCode code = EErrorCode::SUCCESS) {
        asked.clear();
        Net().EndGameAckEvent({.ErrorCode = code, .IsHook = isHook});
        Wait(0.5f);
        return asked;
    };
    EXPECT_THAT(landed(false), testing::IsEmpty()) << "a lost fish changes no ranking";
    // A refused answer still asks, so IsHook decides and not the code. It also shows that the lost
    // fish before it did not start the cool-down.
    EXPECT_THAT(landed(true, EErrorCode::INVALID), ElementsAre(RUSH, MASTERS));
    EXPECT_THAT(landed(true), testing::IsEmpty()) << "cooling down";
    Wait(kCoolDown + 1);
    EXPECT_THAT(landed(true), ElementsAre(RUSH, MASTERS));
}

TEST_F(EventsTest, TheBeginnerMastersRoundChecksOnceForEachNoticeAndAgainAtTheBreak) {
    const GS2CProtocol_NotifyBeginnerMastersEventInfo round{.EndTime = ServerNow().AddSeconds(1)};
    Net().NotifyBeginnerMastersEventInfoEvent(round);
    // The same notice twice is not merged into one: each leads to its own check after the round's
    // end.
    Net().NotifyBeginnerMastersEventInfoEvent(round);
    Wait(2);
    EXPECT_EQ(checks.size(), 2u);
    // A masters notice in the BREAK state brings the third check and ends the beginner round.
    Net().NotifyMastersEventInfoEvent({.State = ESeasonState::BREAK});
    Wait(1);
    EXPECT_THAT(checks, ElementsAre(BEGINNER_MASTERS, BEGINNER_MASTERS, BEGINNER_MASTERS));
    EXPECT_FALSE(MastersManager::Instance().IsBeginner());
}

TEST_F(EventsTest, ARewardUnknownToTheServerMakesWayAndAnotherPlayerGetsNone) {
    RankingRewardQueue& queue = FishRushManager::Instance().EventRankingRewardInfoQueue();
    // Asks for the reward at the front and refuses it with the given code. The queue must not be
    // empty here, as the round is read from its first entry.
    const auto refuse = [&](EErrorCode code) {
        FishingNetwork::Instance().SendReceiveEventRewardReq(RUSH, EEventRewardType::RANKING, queue.Peek()->RoundID);
        Net().Receive(GS2CProtocol_ReceiveEventRewardAck{.ErrorCode = code});
        EXPECT_TRUE(!prompts.blocked && prompts.errors.back() == code);
    };
    AccountManager::Instance().LoggedIn({.PID = 1});
    // Round 7 is announced twice. Once it is refused as not found, 8 has to come next, so the
    // repeat must not turn up as a reward of its own.
    Announce({7, 7, 8});
    // An unknown error leaves the reward in front, to be asked for again. EVENT_NOT_FOUND_REWARD
    // takes it out, as it would otherwise hold up those behind it.
    refuse(EErrorCode::UNKNOWN);
    EXPECT_EQ(queue.Peek()->RoundID, 7);
    refuse(EErrorCode::EVENT_NOT_FOUND_REWARD);
    EXPECT_EQ(queue.Peek()->RoundID, 8);

    // A new login of the same player keeps the waiting rewards; a login with a different PID
    // empties the queue.
    AccountManager::Instance().LoggedIn({.PID = 1});
    EXPECT_FALSE(queue.IsEmpty());
    AccountManager::Instance().LoggedIn({.PID = 2});
    EXPECT_TRUE(queue.IsEmpty());
}

TEST_F(EventsTest, ARushRankingPushWithoutThePlayersEntryKeepsTheStoredRanking) {
    const auto entry = [](int rank) {
        auto record = std::make_shared<CRushRankingRecordInfo>();
        record->PID = 1;
        record->Rank = rank;
        return record;
    };
    FishRushManager& rush = FishRushManager::Instance();
    Net().NotifyRefreshRushRankingInfoEvent({{entry(3)}, entry(3)});
    // Neither the empty list nor the null entry may overwrite what the first push stored: rank 3
    // and a list of one record.
    Net().NotifyRefreshRushRankingInfoEvent({{}, nullptr});
    ASSERT_TRUE(rush.myRecordInfo());
    EXPECT_EQ(rush.myRecordInfo()->Rank, 3);
    EXPECT_EQ(rush.RecordInfos().size(), 1u);
    EXPECT_FALSE(rush.IsUpdateEndFishingRankTime()) << "the push still starts the after-fishing cool-down";
}

TEST_F(EventsTest, ATutorialStepEndsWithItsQuestsAndOpensItsFeature) {
    CReferenceManager::Instance().RegistRefTutorialQuestGroup(
        {{.GroupID = 9'999'992, .QuestID = 20}, {.GroupID = 9'999'993, .QuestID = 30}});
    // Raises the notice that quest 20 has reached the given state, which is what moves the
    // tutorial on in this test.
    const auto report = [](EQuestState state) {
        Net().NotifyBeginnerQuestInfoEvent(
            {.TutorialQuestList = {std::make_shared<CPlayerQuest>(CPlayerQuest{.QuestID = 20, .State = state})}});
    };
    AccountManager::Instance().LoggedIn({.TutorialStep = 3});
    TutorialManager::Instance().SetInitStep(true);
    report(EQuestState::IN_PROCESS);
    EXPECT_FALSE(TutorialManager::CheckUIActive(TutorialManager::eTutorialUIActive::MainMaster));
    // The new round is announced while the masters are still closed, so its join has to be held
    // until the quest is complete.
    Net().NotifyBeginnerMastersEventInfoEvent({.EndTime = ServerNow().AddSeconds(60), .IsNewSeason = true});
    report(EQuestState::COMPLETE);
    EXPECT_TRUE(TutorialManager::CheckUIActive(TutorialManager::eTutorialUIActive::MainMaster));
    MastersManager::Instance().SendJoinEventReq(nullptr);
    Wait(1);
    // The login put the tutorial at step 3, and completing its quest reports 3 + 1 = 4, once.
    EXPECT_THAT(steps, ElementsAre(4));
    EXPECT_THAT(joins, ElementsAre(BEGINNER_MASTERS)) << "a new round waits until the tutorial opens the masters";

    TutorialManager::SetMaxTutorialStep(9);
    EXPECT_EQ(TutorialManager::Instance().GetMaxQuestStep(), 0);
}

}  // namespace
