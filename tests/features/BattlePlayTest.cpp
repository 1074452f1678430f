/*
 * Plays whole battles through the client's BattleManager against the sandbox servers and checks
 * both ends: what the client's callbacks heard, and what the sandbox keeps in its realm and in the
 * player's account. Start sets the scenario, connects and registers callbacks that write to
 * `heard`; Begin searches, picks and waits for the start; Cast and LandABattleFish then fish in
 * the battle. The matching callback itself sends the ready request, so the lures to pick from
 * arrive without a further step. Nothing moves unless a test lets time pass with Wait or WaitFor,
 * so results are read only after one of them.
 */
#include <algorithm>
#include <optional>

#include <gmock/gmock.h>

#include "app/wiring/FeatureWiring.h"
#include "assets/AssetComponents.h"
#include "core/CoreComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "fishing/BattleManager.h"
#include "fishing/FishingComponents.h"
#include "fishing/GameController.h"
#include "messages/FishingMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/FishingNetwork.h"
#include "sandbox/game/Player.h"
#include "tackle/EquipManager.h"
#include "tests/support/ConnectedFixture.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr int32_t kTrophies = 100;
// The tests wait 45 seconds for a result, which outlasts this length. Lengthening the battle means
// lengthening those waits too.
constexpr TimeSpan kLength = TimeSpan::FromSeconds(40);

/// What the client heard of its battle, through the callbacks that its screens register.
struct Heard {
    int matched = 0;
    int cancelled = 0;
    std::vector<EErrorCode> errors;
    std::optional<CBattleProfileInfo> opponent;
    int pickSeconds = 0;
    // Empty means that no pick has been offered yet; a test that wants to see a second offer
    // clears it first.
    std::vector<int32_t> candidates;
    // Set by each start of a battle, the one after a rejoin included, so it has to be reset before
    // waiting for another start. Mine and BattleFish need it filled.
    std::optional<BattleManager::PlayerList> players;
    std::vector<std::pair<int64_t, int32_t>> catches;
    std::vector<std::pair<int64_t, uint8_t>> chats;
    std::vector<std::pair<int64_t, EGameAction>> actions;
    std::vector<GS2CProtocol_NotifyResultBattleInfo> results;
};

/// A battle played through the client's battle manager against the sandbox, as the battle's screens would: the
/// matching screen says it is ready, the lure pick sends a pick, and casts go out in battle mode.
class BattlePlayTest : public ConnectedFixture {
protected:
    BattlePlayTest() {
        RegisterCore();
        RegisterAssetComponents(ComponentRegistry::Instance());
        RegisterFishing();
        WireFeatures();
        // The fishing screen's part: the bite of each cast.
        Net().StartGameAckEvent = [this](const GS2CProtocol_StartGameAck& ack) {
            // Both are taken from each ack, so a refused cast replaces the bite of the cast before
            // with whatever its own ack carries.
            answer = ack.ErrorCode;
            bite = ack.HookFishInfo;
        };
    }

    // Connects first and then edits the account, because the account is looked up by the PID of
    // the logged-in player and value() throws if there is none. The scenarios and the battle's
    // length are in place before the client can search.
    void Start(const std::string& scenarios, int32_t trophies = kTrophies) {
        servers.scenarios.Set(scenarios);
        servers.game.GetRealm().battles.length = kLength;
        Connect();

        auto account = Accounts().Find(Me()).value();
        account.standing.trophies = trophies;
        Accounts().Save(account);
        Listen();
    }

    // The callbacks capture the fixture and look `heard` up when they run, so a test may assign a
    // fresh Heard and they write to the new one.
    void Listen() {
        BattleManager& battle = BattleManager::Instance();
        battle.SetCallbackMatching(
            [this](const CBattleProfileInfo& opponent) {
                ++heard.matched;
                heard.opponent = opponent;
                // Sent from within the matching callback, as the matching screen does once it
                // shows the opponent. The answer brings the seconds left for the pick and the
                // lures to choose from, which Begin waits for.
                BattleManager::Instance().SendNotifyReadyOKReq([this](int seconds, const std::vector<int32_t>& lures) {
                    heard.pickSeconds = seconds;
                    heard.candidates = lures;
                });
            },
            [this](EErrorCode code) { heard.errors.push_back(code); });
        battle.m_CallbackStartBattleInfo = [this](uint8_t, DateTime, const BattleManager::PlayerList& players) {
            heard.players = players;
        };
        battle.m_CallbackNotifyHookFishInfo = [this](int64_t pid, const CBattleHookFishInfo& info) {
            heard.catches.emplace_back(pid, info.FishID);
        };
        battle.m_CallbackNotifySendChatEvent = [this](int64_t pid, uint8_t chat) {
            heard.chats.emplace_back(pid, chat);
        };
        battle.m_CallbackNotifyGameActionInfo = [this](int64_t pid, EGameAction action) {
            heard.actions.emplace_back(pid, action);
        };
        battle.m_CallbackNotifyResultBattleInfo = [this](const GS2CProtocol_NotifyResultBattleInfo& result) {
            heard.results.push_back(result);
        };
    }

    // Steps one frame at a time and returns as soon as the condition holds, so a condition that is
    // already true costs no time. The budget is tested before the frame is waited: with 0 seconds
    // it still waits one frame and checks the condition a second time. It only reports a timeout;
    // the caller has to assert on it.
    template <class Condition>
    bool WaitFor(const Condition& condition, float seconds) {
        for (; !condition(); seconds -= FrameClock::kNominalFrame) {
            if (seconds < 0) return false;
            Wait(FrameClock::kNominalFrame);
        }
        return true;
    }

    /// Searches, picks the first candidate and waits for the start.
    void Begin() {
        BattleManager::Instance().SendNotifySearchBattleReq(EBattleSearchType::NORMAL, 0);
        // A failed ASSERT leaves only this function, so it is ASSERT_NO_FATAL_FAILURE in the
        // caller that stops the test before it reads an empty `heard.players`.
        ASSERT_TRUE(WaitFor([&] { return !heard.candidates.empty(); }, 10));
        BattleManager::Instance().SendNotifyPickLureReq(heard.candidates.front());
        ASSERT_TRUE(WaitFor([&] { return heard.players.has_value(); }, 15));
    }

    /// The battle's fish, in the order of the start.
    std::vector<int32_t> BattleFish() const {
        std::vector<int32_t> fish;
        for (const auto& point : Mine().BattlePointInfos) fish.push_back(point->FishID);
        return fish;
    }
    // Needs `heard.players` to be set and to hold the logged-in player, as the search result is
    // dereferenced unchecked: once for the iterator, once for the pointer in the list. The
    // reference is into what `heard.players` holds and must not be kept across a reset or a new
    // start.
    const CBattlePlayerInfo& Mine() const {
        return **std::ranges::find_if(*heard.players, [](const auto& player) {
            return player->BattleProfileInfo->PID == AccountManager::Instance().PID();
        });
    }

    /// Casts in battle mode with the battle's lure of `card` and lands what bites, as the fishing screen reports a
    /// landing: in a battle only its own fish bite.
    void LandABattleFish(size_t card = 0) {
        // `card` indexes the lures of the battle, not its fish, and a player may hold fewer lures
        // than there are fish.
        ASSERT_LT(card, Mine().BattleLureInfos.size());
        const int32_t lure = Mine().BattleLureInfos[card]->ID;
        // A lure of the player's own is put to use first; a lent one is fished with as it is.
        const sandbox::Account account = Kept();
        // `owned` is an iterator into the local copy of the account; calling Kept again for the
        // comparison with end() would compare iterators of two different maps.
        const auto owned = account.lures.find(lure);
        if (owned != account.lures.end() && !owned->second.inUse) FishingNetwork::Instance().SendUseLureReq(lure);
        // Gives the change of lure time to reach the server before the cast that depends on it.
        Wait(0.5f);
        ASSERT_TRUE(Cast(lure)) << "refused the lure " << lure;
        EXPECT_THAT(BattleFish(), testing::Contains(bite->FishID)) << "the lure " << lure << " brought another fish";
        FishingNetwork::Instance().SendEndGameReq(true, EFishingFailureReason::NONE);
        Wait(0.3f);
        // Enters the landing in the client's own running table, from which GetTotalFishPoint(true)
        // is added up. The server learns of it separately, through the end of the game sent above.
        BattleManager::Instance().SetSingleResult(bite->FishID, bite->SizePoint);
    }
    bool Cast(int32_t lure) {
        // Without the reset the wait below would end at once on the answer to the cast before.
        answer.reset();
        FishingNetwork::Instance().SendStartGameReq(EGameMode::BATTLE, EResultCasting::NICE, lure);
        // False covers three cases: no answer within 2 seconds, a refusal, and a success without a
        // fish. `answer` tells them apart afterwards, being empty after a timeout and holding the
        // code after a refusal.
        return WaitFor([&] { return answer.has_value(); }, 2) && answer == EErrorCode::SUCCESS && bite;
    }

    sandbox::AccountStore& Accounts() { return servers.game.Accounts(); }
    static int64_t Me() { return AccountManager::Instance().PID(); }
    // Returns a copy of the account as it stands now. It does not follow later payouts, and
    // changes to a copy count only once they are saved through Accounts().
    const sandbox::Account Kept() { return Accounts().Find(Me()).value(); }

    Heard heard;
    // Empty from the moment Cast sends its request until the ack arrives.
    std::optional<EErrorCode> answer;
    std::shared_ptr<CHookFishInfo> bite;
};

struct Ending {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    const char* scenario;
    size_t candidates;
    EResultBattle outcome;
    // The change in trophies, not the total: from 100, a row with 25 has to end at 125 and one
    // with -12 at 88.
    int32_t trophies;
    int32_t flags;
};

class BattleEndingTest : public BattlePlayTest, public testing::WithParamInterface<Ending> {};

// The payout depends on the outcome alone: 25 trophies and 2 flags for a win, none and 1 for a
// draw, -12 and none for a loss. The last four rows repeat outcomes without "veteran" to show that
// the starting account changes nothing of this. Rows with "two-fish" are offered 2 candidates, the
// others 3.
INSTANTIATE_TEST_SUITE_P(Rivals, BattleEndingTest,
                         testing::Values(Ending{"Won", "rival-idle,two-fish,veteran", 2, EResultBattle::WIN, 25, 2},
                                         Ending{"Lost", "rival-strong,veteran", 3, EResultBattle::LOSE, -12, 0},
                                         Ending{"Drawn", "rival-even,veteran", 3, EResultBattle::DRAW, 0, 1},
                                         // From their own start, a player who owns no lure of a fish but the map's.
                                         Ending{"WonFromItsStart", "rival-idle", 3, EResultBattle::WIN, 25, 2},
                                         Ending{"LostFromItsStart", "rival-strong", 3, EResultBattle::LOSE, -12, 0},
                                         Ending{"DrawnFromItsStart", "rival-even", 3, EResultBattle::DRAW, 0, 1},
                                         Ending{"TwoFishFromItsStart", "rival-idle,two-fish", 2, EResultBattle::WIN, 25,
                                                2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BattleEndingTest, TheRivalEndsTheBattleAsItsScenarioSaysAndTheSandboxPaysForIt) {
    const Ending& ending = GetParam();
    Start(ending.scenario);
    // Read before the battle begins, as the base to which the winning coins are added at the end.
    const int64_t coins = Kept().standing.coins;
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_TRUE(heard.opponent);
    EXPECT_TRUE(heard.opponent->IsAI);
    EXPECT_EQ(heard.opponent->AIProfileImage, "");
    EXPECT_EQ(heard.candidates.size(), ending.candidates);
    EXPECT_GT(heard.pickSeconds, 0);

    // Both players have the same two fish in the same order, the picked one first, and the player fishes with lures of
    // their own or with the picked one, which the battle lends at its first level.
    ASSERT_THAT(*heard.players, SizeIs(2));
    const auto fish = BattleFish();
    ASSERT_THAT(fish, SizeIs(2));
    EXPECT_EQ(fish.front(), heard.candidates.front());
    for (const auto& player : *heard.players) {
        std::vector<int32_t> theirs;
        for (const auto& point : player->BattlePointInfos) theirs.push_back(point->FishID);
        EXPECT_EQ(theirs, fish);
    }
    // Taken after the start, so it shows the lures the account owns while the battle runs; a
    // battle lure that is missing from it must be a lent one.
    const sandbox::Account before = Kept();
    ASSERT_FALSE(Mine().BattleLureInfos.empty());
    EXPECT_EQ(Mine().BattleLureInfos.front()->ID, fish.front());
    EXPECT_LE(Mine().BattleLureInfos.size(), 2u);
    for (const auto& lure : Mine().BattleLureInfos) {
        if (!before.lures.contains(lure->ID)) {
            EXPECT_EQ(lure->ID, fish.front()) << "lends a lure that was not picked";
            EXPECT_EQ(lure->Level, 1);
            EXPECT_EQ(lure->LinkedEquipID, 0);
            continue;
        }
        // Reached only for owned lures, since at() throws on a lure that the account lacks. These
        // must enter the battle with the level and the rod they have in the account.
        EXPECT_EQ(before.lures.at(lure->ID).rod, lure->LinkedEquipID);
        EXPECT_EQ(before.lures.at(lure->ID).level, lure->Level);
    }
    EXPECT_EQ(AccountManager::Instance().PlayerState(), EPlayerState::FISHING);

    ASSERT_NO_FATAL_FAILURE(LandABattleFish());
    // Counted before the chat is sent, so that only what the opponent says afterwards can pass for
    // an answer.
    const size_t chats = heard.chats.size();
    BattleManager::Instance().SendNotifySendChatReq(Me(), 103);
    Wait(2.5f);
    EXPECT_GT(heard.chats.size(), chats) << "no answer";
    ASSERT_TRUE(WaitFor([&] { return !heard.results.empty(); }, 45));
    // Leaves some frames after the result before the account, the player's state and the chats are
    // compared.
    Wait(0.5f);

    const auto& result = heard.results.front();
    ASSERT_EQ(result.ErrorCode, EErrorCode::SUCCESS);
    const CBattleResultInfo& info = *result.BattleResultInfo;
    EXPECT_EQ(info.ResultBattle, ending.outcome);
    EXPECT_EQ(info.OffsetTrophy, ending.trophies);
    EXPECT_EQ(info.RewardFlagCnt, ending.flags);
    ASSERT_EQ(info.DictBattlePoint.size(), 2u);
    for (const auto& [pid, points] : info.DictBattlePoint) {
        // The player has landed a single fish, yet two rows are expected for each side: a fish
        // without a catch keeps its row, and the rows stay in the order of the start.
        ASSERT_THAT(points, SizeIs(2));
        EXPECT_EQ(points[0]->FishID, fish[0]);
        EXPECT_EQ(points[1]->FishID, fish[1]);
    }
    // The board's running tables and the result agree.
    int32_t mine = 0, theirs = 0;
    // Each table is summed by hand and compared with the client's totals, which were built up
    // during the battle from SetSingleResult for the player and from reported catches for the
    // opponent.
    for (const auto& point : *info.DictBattlePoint.Find(Me())) mine += point->Point;
    for (const auto& point : *info.DictBattlePoint.Find(heard.opponent->PID)) theirs += point->Point;
    EXPECT_EQ(mine, BattleManager::Instance().GetTotalFishPoint(true));
    EXPECT_EQ(theirs, BattleManager::Instance().GetTotalFishPoint(false));
    EXPECT_GT(mine, 0);

    const sandbox::Account after = Kept();
    EXPECT_EQ(after.standing.trophies, kTrophies + ending.trophies);
    EXPECT_EQ(after.standing.coins, coins + info.RewardWinningCoin);
    // Compares two truths, so it fails both when a winner gets no coins and when anyone else gets
    // some.
    EXPECT_EQ(info.RewardWinningCoin > 0, ending.outcome == EResultBattle::WIN);
    EXPECT_EQ(after.flagPack.flags, ending.flags);
    EXPECT_EQ(AccountManager::Instance().Trophy(), after.standing.trophies);
    EXPECT_EQ(AccountManager::Instance().PlayerState(), EPlayerState::IDLE);
    // The player's own chat is not echoed; the opponent sent emoticons and phrases, and its fishing was reported.
    EXPECT_TRUE(std::ranges::none_of(heard.chats, [](const auto& chat) { return chat.first == Me(); }));
    // Codes below 100 count as emoticons and the rest as phrases, so the player's own 103 was a
    // phrase. Each pass looks for at least one chat of its kind from the opponent.
    for (const bool emoticon : {true, false}) {
        EXPECT_TRUE(std::ranges::any_of(heard.chats, [&](const auto& chat) {
            return chat.first == heard.opponent->PID && (chat.second < 100) == emoticon;
        }));
    }
    EXPECT_TRUE(std::ranges::any_of(heard.actions, [&](const auto& action) {
        return action.first == heard.opponent->PID && action.second == EGameAction::START_FISHING;
    }));

    // The battle is still in the realm after its result; it goes once the player has left the
    // room.
    BattleManager::Instance().SendNotifyLeaveBattleRoomReq();
    Wait(0.5f);
    EXPECT_TRUE(servers.game.GetRealm().battles.battles.empty());
}

struct Learner {
    const char* name;
    int32_t level;
    // The lures granted before the search. They must fill the first places of the pick, in any
    // order among themselves, and an empty list means that the whole pick is made up of lures the
    // player lacks.
    std::vector<int32_t> lures;
};

class LearnersPickTest : public BattlePlayTest, public testing::WithParamInterface<Learner> {};

// A new player at the tutorial's battle owns the lake's lures of the first milestone and of the tutorial's pack, and no
// other; a river opened early holds none of theirs; a player who skipped the catches owns none but the map's own.
INSTANTIATE_TEST_SUITE_P(Learners, LearnersPickTest,
                         testing::Values(Learner{"AtTheTutorialsBattle", 1, {101, 103}},
                                         Learner{"WithTheRiverOpenedEarly", 3, {101}},
                                         Learner{"WithNoLureOfAFish", 1, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(LearnersPickTest, ThePickOffersTheirOwnLuresFirstAndTwoLandedFishWinTheTutorialsBattle) {
    const Learner& learner = GetParam();
    Start("");
    // Works on a copy of the account, so the level and the lures exist for the sandbox only after
    // the Save below, which has to come before the search.
    sandbox::Player player{servers.game.GetRealm(), Kept()};
    player.SetLevel(learner.level);
    for (const int32_t lure : learner.lures) player.Grant(EItemType::LURE, lure, 1);
    Accounts().Save(player.account);
    // On this seed an opponent that fishes as usual gives the player and their two fish no chance.
    servers.game.GetRealm().seed = 1;
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_THAT(heard.candidates, SizeIs(3));
    // Takes as many candidates from the front as there are granted lures: two of three for {101,
    // 103}, none for an empty list. The size check above keeps the range inside the vector.
    const std::vector<int32_t> owned(heard.candidates.begin(), heard.candidates.begin() + learner.lures.size());
    EXPECT_THAT(owned, testing::UnorderedElementsAreArray(learner.lures));
    // Holds for the learner with the river open too: the tutorial's battle offers only fish of map
    // 1, and none whose lure is the map's own.
    for (const int32_t lure : heard.candidates) {
        const CRefFish* row = servers.game.GetRealm().tables.FindRefFish(lure);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->MapID, 1);
        EXPECT_NE(static_cast<ELureType>(row->LureType), ELureType::IN_MAP_FISH);
    }
    ASSERT_FALSE(Mine().BattleLureInfos.empty());
    EXPECT_EQ(Mine().BattleLureInfos.front()->ID, heard.candidates.front());
    EXPECT_EQ(BattleFish().front(), heard.candidates.front());
    EXPECT_EQ(BattleManager::Instance().MapID(), 1);

    // The tutorial's opponent lands fish of its own, but less than any fish of the battle is worth.
    ASSERT_NO_FATAL_FAILURE(LandABattleFish());
    // Uses the last lure of the battle: with two lures that is card 1, the other one, and with a
    // single lure it is card 0 again, so the same lure is cast a second time.
    ASSERT_NO_FATAL_FAILURE(LandABattleFish(Mine().BattleLureInfos.size() - 1));
    ASSERT_TRUE(WaitFor([&] { return !heard.results.empty(); }, 45));
    const CBattleResultInfo& info = *heard.results.front().BattleResultInfo;
    EXPECT_EQ(info.ResultBattle, EResultBattle::WIN);
    EXPECT_GT(BattleManager::Instance().GetTotalFishPoint(false), 0);
    EXPECT_GT(BattleManager::Instance().GetTotalFishPoint(true), BattleManager::Instance().GetTotalFishPoint(false));
}

TEST_F(BattlePlayTest, ACancelledSearchEndsWithTheCancelsCodeEachTimeAndAnUnansweredOneTimesOut) {
    Start("");
    BattleManager& battle = BattleManager::Instance();
    battle.SendNotifySearchBattleReq(EBattleSearchType::NORMAL, 0);
    Wait(1);
    EXPECT_EQ(AccountManager::Instance().PlayerState(), EPlayerState::MATCHING);
    // Each request brings its own callback, and both have to be called, though there is only one
    // search to end.
    for (int cancel = 0; cancel < 2; ++cancel) battle.SendNotifyCancelBattleReq([this] { ++heard.cancelled; });
    Wait(6);
    EXPECT_EQ(heard.cancelled, 2);
    EXPECT_EQ(heard.matched, 0);
    EXPECT_TRUE(heard.errors.empty());
    EXPECT_TRUE(servers.game.GetRealm().battles.battles.empty());
    EXPECT_EQ(AccountManager::Instance().PlayerState(), EPlayerState::IDLE);

    servers.scenarios.Set("no-rival");
    battle.SendNotifySearchBattleReq(EBattleSearchType::NORMAL, 0);
    // Brackets the timeout: nothing may be heard after 25 seconds, and the error must have come by
    // 31.
    Wait(25);
    EXPECT_TRUE(heard.errors.empty());
    Wait(6);
    EXPECT_THAT(heard.errors, ElementsAre(EErrorCode::MATCH_TIMEOUT_SEACHING_BATTLE));
    EXPECT_EQ(heard.matched, 0);
    EXPECT_EQ(AccountManager::Instance().PlayerState(), EPlayerState::IDLE);
}

TEST_F(BattlePlayTest, GivingUpEndsTheBattleAtOnceWithTheCastOnTheLine) {
    Start("rival-idle,veteran");
    ASSERT_NO_FATAL_FAILURE(Begin());
    const int32_t lure = Mine().BattleLureInfos.front()->ID;
    // MyLureInfo may be null when no lure is in use, so that is tested before its ID is read.
    if (const auto& inUse = EquipManager::Instance().MyLureInfo(); !inUse || inUse->ID != lure)
        FishingNetwork::Instance().SendUseLureReq(lure);
    Wait(0.5f);
    ASSERT_TRUE(Cast(lure));
    // The cast has been answered but not ended, so the player leaves with a fish still on the
    // line. The result has to follow within 0.2 seconds, long before the 40 of the battle are
    // over.
    BattleManager::Instance().SendNotifyLeaveBattleRoomReq();
    Wait(0.2f);
    ASSERT_THAT(heard.results, SizeIs(1));
    const CBattleResultInfo& info = *heard.results.front().BattleResultInfo;
    EXPECT_EQ(info.ResultBattle, EResultBattle::LOSE);
    EXPECT_EQ(info.OffsetTrophy, -12);
    EXPECT_EQ(Kept().standing.trophies, kTrophies - 12);

    // The fish that was on the line scores nothing, and no cast follows.
    FishingNetwork::Instance().SendEndGameReq(true, EFishingFailureReason::NONE);
    Wait(0.2f);
    EXPECT_FALSE(Cast(lure));
    // Cast also returns false on a timeout; the code shows that the server did answer and refused
    // because the room is gone.
    EXPECT_EQ(answer, EErrorCode::MATCH_NOT_EXISTS_ROOM);
    // Leaving a room that has already been left must bring neither a second result nor a second
    // loss of trophies.
    for (int leave = 0; leave < 2; ++leave) BattleManager::Instance().SendNotifyLeaveBattleRoomReq();
    Wait(0.5f);
    EXPECT_THAT(heard.results, SizeIs(1));
    EXPECT_TRUE(servers.game.GetRealm().battles.battles.empty());
}

TEST_F(BattlePlayTest, ABattleGoesOnThroughACutConnectionAndIsRejoinedAfterALostSession) {
    Start("rival-idle,veteran");
    ASSERT_NO_FATAL_FAILURE(Begin());
    // Only the connection is cut here, while the session lives on: after 3 seconds the client can
    // cast and land as before, without a new login.
    wire->Cut();
    Wait(3);
    ASSERT_NO_FATAL_FAILURE(LandABattleFish());

    // A restart loses the session; the player comes back, not searching, and the lobby joins the room again.
    servers.server.DropSessions();
    BattleManager::Instance().Init();
    // Emptied so that the wait below ends on the start sent for the rejoin and not on the one from
    // before.
    heard.players.reset();
    Wait(2);
    Connect();
    EXPECT_EQ(AccountManager::Instance().PlayerState(), EPlayerState::FISHING);
    EXPECT_TRUE(BattleManager::Instance().SendJoinBattleRoomReq(
        [this](const GS2CProtocol_NotifyResultBattleInfo& result) { heard.results.push_back(result); }, nullptr));
    ASSERT_TRUE(WaitFor([&] { return heard.players.has_value(); }, 2));
    // Nothing is landed after the rejoin, so a total above zero can only be the catch made before
    // the session was lost.
    EXPECT_GT(BattleManager::Instance().GetTotalFishPoint(true), 0);
    ASSERT_TRUE(WaitFor([&] { return !heard.results.empty(); }, 45));
    EXPECT_EQ(heard.results.front().BattleResultInfo->ResultBattle, EResultBattle::WIN);
}

TEST_F(BattlePlayTest, ASearchThatOutlivesItsSessionIsStillMatched) {
    Start("");
    BattleManager::Instance().SendNotifySearchBattleReq(EBattleSearchType::NORMAL, 0);
    Wait(1);
    servers.server.DropSessions();
    BattleManager::Instance().Init();
    Connect();
    // The lobby reopens the matching screen, which waits for the server; the room is joined from the lobby.
    EXPECT_EQ(AccountManager::Instance().PlayerState(), EPlayerState::MATCHING);
    Wait(5);
    EXPECT_TRUE(BattleManager::Instance().SendJoinBattleRoomReq(nullptr, nullptr));
    // No lure is picked in this test, so the battle has to start without a pick; the wait is
    // therefore longer than the one in Begin.
    ASSERT_TRUE(WaitFor([&] { return heard.players.has_value(); }, 30));
    EXPECT_THAT(Mine().BattlePointInfos, SizeIs(2));
}

TEST_F(BattlePlayTest, ABattleFoundOnTheSecondServerIsPlayedThere) {
    Start("battle-server,rival-idle,veteran");
    ASSERT_NO_FATAL_FAILURE(Begin());
    EXPECT_THAT(servers.battleServer.Sessions(), SizeIs(1));
    ASSERT_NO_FATAL_FAILURE(LandABattleFish());
    ASSERT_TRUE(WaitFor([&] { return !heard.results.empty(); }, 45));
    EXPECT_EQ(heard.results.front().BattleResultInfo->ResultBattle, EResultBattle::WIN);
    // The battle ran on the second server, but the payout is looked for in the account of the
    // first, and the client must show the same total.
    EXPECT_EQ(Kept().standing.trophies, kTrophies + 25);
    EXPECT_EQ(AccountManager::Instance().Trophy(), kTrophies + 25);
}

TEST_F(BattlePlayTest, AWinPutsAPackOfTheRankAndMapInTheFirstEmptySlotUnlessAllAreFull) {
    constexpr uint8_t kCostType = 2;
    constexpr int32_t kGroup = 7;
    sandbox::Game& game = servers.game;
    // The two groups lead to different packs: rank 1 to group 1 with pack 401, rank 2 to group 7
    // with packs 501 to 503. The expected 502 is the row of group 7 with 2 in the middle, so a
    // wrong rank or a wrong map each gives another number.
    game.Tables().RegistRefWinningPackOrder({{.OrderID = 1,
                                              .WinningPackCostType = kCostType,
                                              .Rank1VariationGroupID = 1,
                                              .Rank2VariationGroupID = kGroup}});
    game.Tables().RegistRefPackVariationGroup({{kGroup, 1, 501}, {kGroup, 2, 502}, {kGroup, 3, 503}, {1, 1, 401}});
    Start("rival-idle,veteran");
    auto account = Kept();
    // Slot 0 is taken, which makes slot 1 the first empty one.
    account.winningPacks[0] = {.pack = 401};
    Accounts().Save(account);

    for (const bool full : {false, true}) {
        // The result of the first round would otherwise end the second round's waits at once.
        heard = {};
        Listen();
        Begin();
        LandABattleFish();
        ASSERT_TRUE(WaitFor([&] { return !heard.results.empty(); }, 45));
        const auto& pack = heard.results.front().BattleResultInfo->RewardWinningPack;
        const auto slots = Kept().winningPacks;
        if (full) {
            EXPECT_EQ(pack, nullptr);
        } else {
            ASSERT_NE(pack, nullptr);
            EXPECT_EQ(pack->Slot, 1);
            EXPECT_EQ(pack->PackID, 502);
            EXPECT_EQ(pack->WinningPackCostType, kCostType);
            EXPECT_EQ(slots.at(1).pack, 502);
            EXPECT_EQ(slots.at(1).costType, kCostType);
        }
        BattleManager::Instance().SendNotifyLeaveBattleRoomReq();
        Wait(0.5f);
        account = Kept();
        // Fills all four slots for the second round, which must then bring no pack. The account
        // was read again just above, after the payout, so saving it does not undo what the battle
        // paid.
        for (uint8_t slot = 0; slot < 4; ++slot) account.winningPacks[slot].pack = 401;
        Accounts().Save(account);
    }
}

TEST_F(BattlePlayTest, RepeatedReadiesAndPicksAreTakenAndTheLastPickCounts) {
    Start("rival-idle,veteran");
    BattleManager& battle = BattleManager::Instance();
    battle.SendNotifySearchBattleReq(EBattleSearchType::NORMAL, 0);
    ASSERT_TRUE(WaitFor([&] { return !heard.candidates.empty(); }, 10));
    const auto candidates = heard.candidates;
    const int first = heard.pickSeconds;
    Wait(2);
    // Cleared so that the wait below sees the answer to the second ready; the copy in `candidates`
    // is what it is compared with.
    heard.candidates.clear();
    battle.SendNotifyReadyOKReq([this](int seconds, const std::vector<int32_t>& lures) {
        heard.pickSeconds = seconds;
        heard.candidates = lures;
    });
    ASSERT_TRUE(WaitFor([&] { return !heard.candidates.empty(); }, 1));
    EXPECT_EQ(heard.candidates, candidates);
    // Asking again does not restart the countdown: 2 seconds have passed, so fewer must be left.
    EXPECT_LT(heard.pickSeconds, first);

    battle.SendNotifyPickLureReq(candidates[0]);
    battle.SendNotifyPickLureReq(candidates[1]);
    battle.SendNotifyPickLureReq(candidates[1]);
    // Not one of the candidates, so it must not displace the pick before it: the battle is
    // expected to start with candidates[1].
    battle.SendNotifyPickLureReq(-5);
    ASSERT_TRUE(WaitFor([&] { return heard.players.has_value(); }, 15));
    EXPECT_EQ(BattleFish().front(), candidates[1]);
    heard.candidates.clear();
    battle.SendNotifyReadyOKReq(nullptr);
    battle.SendNotifyCancelBattleReq(nullptr);
    Wait(1);
    EXPECT_TRUE(heard.candidates.empty());
    EXPECT_TRUE(heard.results.empty());
    // Neither the late ready nor the late cancel may end or set back a battle that has started.
    EXPECT_EQ(servers.game.GetRealm().battles.battles.begin()->second.stage, sandbox::Battle::Stage::Running);
}

TEST_F(BattlePlayTest, TheBattleWaitsPastItsEndForTheFishOnTheLine) {
    Start("rival-idle,veteran");
    ASSERT_NO_FATAL_FAILURE(Begin());
    const int32_t lure = Mine().BattleLureInfos.front()->ID;
    if (const auto& inUse = EquipManager::Instance().MyLureInfo(); !inUse || inUse->ID != lure)
        FishingNetwork::Instance().SendUseLureReq(lure);
    Wait(0.5f);
    const auto fish = BattleFish();
    // Casts until one of the battle's two fish bites, and loses any other fish on purpose. The
    // loop stops with the fish still on the line, which is what the rest of the test needs.
    for (int cast = 0; cast < 40; ++cast) {
        ASSERT_TRUE(Cast(lure));
        if (std::ranges::find(fish, bite->FishID) != fish.end()) break;
        FishingNetwork::Instance().SendEndGameReq(false, EFishingFailureReason::TENSION_FAILURE);
        Wait(0.3f);
    }
    // Tells a break from a loop that ran out after 40 casts.
    ASSERT_NE(std::ranges::find(fish, bite->FishID), fish.end());
    const auto end = servers.game.GetRealm().battles.battles.begin()->second.end;
    // Waits for what is left of the battle plus 5 seconds: with 38 seconds left, 43. The end is
    // read from the realm, as the casts above have used up some of the time.
    Wait(static_cast<float>((end - servers.game.GetRealm().clock.UtcNow()).TotalSeconds()) + 5);
    EXPECT_TRUE(heard.results.empty());

    FishingNetwork::Instance().SendEndGameReq(true, EFishingFailureReason::NONE);
    // With the line free nothing holds the battle any more, so one second is enough for the
    // result.
    ASSERT_TRUE(WaitFor([&] { return !heard.results.empty(); }, 1));
    const CBattleResultInfo& info = *heard.results.front().BattleResultInfo;
    EXPECT_EQ(info.ResultBattle, EResultBattle::WIN);
    const auto& mine = *info.DictBattlePoint.Find(Me());
    EXPECT_TRUE(std::ranges::any_of(mine, [&](const auto& point) { return point->Point == bite->SizePoint; }));
}

TEST_F(BattlePlayTest, APlayerAwayAtTheEndIsPaidAndToldTheResultOnReturn) {
    Start("rival-idle,veteran");
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_NO_FATAL_FAILURE(LandABattleFish());
    servers.server.DropSessions();
    BattleManager::Instance().Init();
    Wait(static_cast<float>(kLength.TotalSeconds()) + 5);
    EXPECT_TRUE(heard.results.empty());
    // The payout does not wait for the player: the account has its trophies while the client has
    // heard no result.
    EXPECT_EQ(Kept().standing.trophies, kTrophies + 25);

    Connect();
    EXPECT_EQ(AccountManager::Instance().PlayerState(), EPlayerState::IDLE);
    // True although the battle is over: the room is kept until the player has left it, and joining
    // it delivers the result.
    EXPECT_TRUE(BattleManager::Instance().SendJoinBattleRoomReq(
        [this](const GS2CProtocol_NotifyResultBattleInfo& result) { heard.results.push_back(result); }, nullptr));
    ASSERT_TRUE(WaitFor([&] { return !heard.results.empty(); }, 1));
    EXPECT_EQ(heard.results.front().ErrorCode, EErrorCode::SUCCESS);
    EXPECT_EQ(heard.results.front().BattleResultInfo->ResultBattle, EResultBattle::WIN);

    // Once the result screen has left the room, a later login hears of no room.
    BattleManager::Instance().SendNotifyLeaveBattleRoomReq();
    Wait(0.5f);
    EXPECT_TRUE(servers.game.GetRealm().battles.battles.empty());
    servers.server.DropSessions();
    BattleManager::Instance().Init();
    Wait(1);
    Connect();
    // False means that the login named no room to join.
    EXPECT_FALSE(BattleManager::Instance().SendJoinBattleRoomReq(nullptr, nullptr));
}

}  // namespace
