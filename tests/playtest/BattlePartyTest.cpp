/*
 * Plays a whole battle between two clients that share one sandbox, from the search through catches
 * and chat to one player giving up. The constructor brings both players to the lobby, then Listen
 * wraps each client's network events to record what arrives, and sends the search request. From
 * there a test alternates between acting as one player through In and letting frames run with
 * Pass, since requests and their answers need frames to travel. Checks read either what the
 * clients heard or the battle as the sandbox's realm holds it.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "base/WorldVisit.h"
#include "fishing/BattleManager.h"
#include "fishing/GameController.h"
#include "messages/FishingMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"
#include "protocol/FishingNetwork.h"
#include "sandbox/Sandbox.h"
#include "tackle/EquipManager.h"
#include "tools/playtest/Party.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Pass turns seconds into frames with this: half a second is 30 frames, 15 seconds are 900.
constexpr int kFramesPerSecond = 60;

/// Both players come through the title to the lobby; as players who have fished a while, they have agreed to the
/// terms before.
constexpr const char* kToTheLobby = R"(
gone PanelTitle 30
wait PanelMain 20
player 2
gone PanelTitle 30
wait PanelMain 20
)";

/// What one player's client heard, taken from the network before the battle's screens see it.
struct Heard {
    std::vector<std::pair<int64_t, uint8_t>> chats;
    std::vector<GS2CProtocol_NotifyResultBattleInfo> results;
    std::vector<int32_t> fish;
    // Stays 0 until the battle's start has been heard, so LandABattleFish must not be called
    // before that.
    int32_t lure = 0;
    bool started = false;
};

/// Two play-testers' players in one battle against one sandbox, each driving the battle as its screens would.
class BattlePartyTest : public testing::Test {
protected:
    // The visit makes the player's world the current one while the action runs, so Instance()
    // inside it finds that player's managers. The plain auto return type hands back a copy, never
    // a reference into that world.
    template <class Action>
    auto In(int player, const Action& action) {
        const WorldVisit visit(&party.Game(player).GetWorld());
        return action();
    }
    BattlePartyTest() {
        const auto failure = party.Play(Script::Parse(kToTheLobby));
        // The details are read only when the check fails, which is when there is a failure to
        // read. A constructor cannot use ASSERT, as that returns a value-less return GoogleTest
        // does not allow here.
        EXPECT_FALSE(failure) << failure->line << ": " << failure->reason << "\n" << failure->screen;
        // Both players are in the lobby before either searches, and player 1 searches first.
        for (int player = 1; player <= 2; ++player) In(player, [this, player] { Listen(heard[player - 1]); });
    }

    void Pass(float seconds) {
        // One call moves the whole party on, so time passes for both players whoever acted last.
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) party.Frame();
    }
    // Reached through player 1's game, though it is the realm in which both players meet.
    sandbox::Realm& Realm() { return party.Game(1).GetSandbox()->game.GetRealm(); }

    static void Listen(Heard& heard) {
        CNetworkManager& net = CNetworkManager::Instance();
        // The handler already in place is copied and called after recording. Without that call the
        // game's own code would no longer hear the event.
        auto chat = net.NotifySendChatEvent;
        net.NotifySendChatEvent = [&heard, chat](const GS2CProtocol_NotifySendChat& notice) {
            heard.chats.emplace_back(notice.PID, notice.ChatID);
            chat(notice);
        };
        auto result = net.NotifyResultBattleInfoEvent;
        net.NotifyResultBattleInfoEvent = [&heard, result](const GS2CProtocol_NotifyResultBattleInfo& notice) {
            heard.results.push_back(notice);
            result(notice);
        };
        auto start = net.NotifyStartBattleInfoEvent;
        net.NotifyStartBattleInfoEvent = [&heard, start](const GS2CProtocol_NotifyStartBattleInfo& notice) {
            heard.started = true;
            for (const auto& player : notice.BattlePlayerInfos) {
                // The notice lists both sides, and each client keeps only its own. The PID comes
                // from the current world, so the notice has to be handled within that player's
                // world.
                if (player->BattleProfileInfo->PID != AccountManager::Instance().PID()) continue;
                for (const auto& point : player->BattlePointInfos) heard.fish.push_back(point->FishID);
                if (!player->BattleLureInfos.empty()) heard.lure = player->BattleLureInfos.front()->ID;
            }
            start(notice);
        };
        // Set before the search request below, so that no match can come without an answer ready.
        // The player then declares itself ready and picks the first lure offered.
        BattleManager::Instance().SetCallbackMatching(
            [](const CBattleProfileInfo&) {
                BattleManager::Instance().SendNotifyReadyOKReq([](int, const std::vector<int32_t>& lures) {
                    BattleManager::Instance().SendNotifyPickLureReq(lures.front());
                });
            },
            nullptr);
        BattleManager::Instance().SendNotifySearchBattleReq(EBattleSearchType::NORMAL, 0);
    }

    /// Casts until a fish of the battle is landed, and gives its points.
    std::pair<int32_t, int32_t> LandABattleFish(int player) {
        const std::vector<int32_t>& fish = heard[player - 1].fish;
        In(player, [&] { FishingNetwork::Instance().SendUseLureReq(heard[player - 1].lure); });
        Pass(0.5f);
        // Each cast runs for half a second, and a bite takes half a second more to settle, so the
        // search ends after about 40 seconds of play at most.
        for (int cast = 0; cast < 40; ++cast) {
            const auto bite = In(player, [] {
                GameController& controller = GameController::Instance();
                // The controller keeps the result of the previous cast, so it is noted before the
                // new one to tell a fresh bite from an old one.
                const auto before = controller.ResultInfo();
                FishingNetwork::Instance().SendStartGameReq(EGameMode::BATTLE, EResultCasting::NICE,
                                                            EquipManager::Instance().MyLureInfo()->ID);
                return before;
            });
            Pass(0.5f);
            const auto landed = In(player, [] { return GameController::Instance().ResultInfo(); });
            // No result, or the same as before the cast, means that nothing bit, and the next cast
            // follows.
            if (!landed || landed == bite) continue;
            const bool scores = std::ranges::find(fish, landed->FishID) != fish.end();
            In(player, [&] {
                // A fish that is not in the battle's list is ended as a failure, which frees the
                // player for the next cast. Only a battle fish is also entered as a result.
                FishingNetwork::Instance().SendEndGameReq(scores, EFishingFailureReason::TENSION_FAILURE);
                if (scores) BattleManager::Instance().SetSingleResult(landed->FishID, landed->SizePoint);
            });
            Pass(0.5f);
            if (scores) return {landed->FishID, landed->SizePoint};
        }
        ADD_FAILURE() << "no battle fish bit";
        // The pair of zeros lets the test go on to its other checks after the failure has been
        // recorded.
        return {};
    }

    std::ostringstream out;
    // The stream is declared before the party because the party takes it when it is built, and
    // members are built in the order of their declaration.
    Party party{PlayOptions{.scenarios = "veteran"}, 2, out, 1};
    std::array<Heard, 2> heard;
};

TEST_F(BattlePartyTest, TwoPlayersWhoSearchTogetherMeetAndSeeEachOthersCatchesAndChat) {
    Pass(2);
    // They meet each other, not a scripted opponent.
    ASSERT_EQ(Realm().battles.battles.size(), 1u);
    // A reference into the realm's battle, so it is read at once, before the battle can end.
    const auto& sides = Realm().battles.battles.begin()->second.sides;
    EXPECT_FALSE(sides[0].scripted || sides[1].scripted);
    Pass(15);
    ASSERT_TRUE(heard[0].started && heard[1].started);
    // Both sides must be given the same fish in the same order, or their points could not be
    // compared.
    EXPECT_EQ(heard[0].fish, heard[1].fish);

    const auto [fish, point] = LandABattleFish(1);
    // The flag selects the side: player 2 looks up the opponent's points with false, and player 1
    // its own with true. Both must show the same number.
    EXPECT_EQ(In(2, [fish] { return BattleManager::Instance().GetFishPoint(false, fish); }), point);
    EXPECT_EQ(In(1, [fish] { return BattleManager::Instance().GetFishPoint(true, fish); }), point);

    const int64_t first = In(1, [] { return AccountManager::Instance().PID(); });
    In(1, [] { BattleManager::Instance().SendNotifySendChatReq(0, 105); });
    Pass(0.5f);
    EXPECT_THAT(heard[1].chats, ElementsAre(std::pair<int64_t, uint8_t>{first, 105}));
    // A chat goes to the opponent alone; the sender gets no notice of its own words.
    EXPECT_THAT(heard[0].chats, IsEmpty());

    // The second gives up: both hear the result at once, the first as the winner by the other's leaving.
    In(2, [] { BattleManager::Instance().SendNotifyLeaveBattleRoomReq(); });
    Pass(0.5f);
    // Exactly one result for each player is required before the first entry is read, which would
    // not exist in an empty list.
    ASSERT_EQ(heard[0].results.size(), 1u);
    ASSERT_EQ(heard[1].results.size(), 1u);
    EXPECT_EQ(heard[0].results[0].BattleResultInfo->ResultBattle, EResultBattle::WIN);
    EXPECT_TRUE(heard[0].results[0].BattleResultInfo->IsOpponentLeaveBattle);
    EXPECT_EQ(heard[1].results[0].BattleResultInfo->ResultBattle, EResultBattle::LOSE);
}

}  // namespace
