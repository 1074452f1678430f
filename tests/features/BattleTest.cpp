/*
 * Hands server messages to the client's BattleManager by calling Net()'s events directly, and
 * checks what it makes of them: the place it loads, the rooms it joins, where errors end up and
 * how points are counted. The fixture connects before each test and notes each join request that
 * reaches the sandbox server in `joined`. Effects of a direct event are mostly read on the next
 * line, while anything that travels to the server needs a Wait first.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "app/wiring/FeatureWiring.h"
#include "assets/AssetComponents.h"
#include "base/files/Files.h"
#include "core/CoreComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "fishing/BattleManager.h"
#include "fishing/FishingComponents.h"
#include "fishing/GameController.h"
#include "messages/Catalogue.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "tests/support/ConnectedFixture.h"

using testing::ElementsAre;

namespace {

struct BattleTest : ConnectedFixture {
    BattleTest() {
        // A battle's map is loaded into the fishing scene.
        RegisterCore();
        RegisterAssetComponents(ComponentRegistry::Instance());
        RegisterFishing();
        // Registered before Connect, so no join request of the session can be missed.
        servers.server.On<C2GSProtocol_JoinBattleRoomReq>(
            [this](auto&, auto& request) { joined.push_back(request.RoomID); });
        WireFeatures();
        Connect();
    }

    // Builds one player of a start message. A `pid` of 0 leaves the profile null, and `picked`
    // marks the point whose fish equals it, so the default 0 marks none of the fish used here.
    static std::shared_ptr<CBattlePlayerInfo> Player(int64_t pid, std::vector<std::pair<int, int>> points,
                                                     std::vector<int> lures = {}, int picked = 0) {
        auto player = std::make_shared<CBattlePlayerInfo>();
        if (pid != 0) player->BattleProfileInfo = std::make_shared<CBattleProfileInfo>(CBattleProfileInfo{.PID = pid});
        for (const auto& [fish, point] : points)
            player->BattlePointInfos.push_back(std::make_shared<CBattlePointInfo>(
                CBattlePointInfo{.FishID = fish, .Point = point, .IsPicked = fish == picked}));
        for (const int lure : lures)
            player->BattleLureInfos.push_back(std::make_shared<CBattleLureInfo>(CBattleLureInfo{.ID = lure}));
        return player;
    }
    static void Hooked(int64_t pid, int fish, int point) {
        Net().NotifyHookFishInfoEvent({.PID = pid,
                                       .HookFishInfo = std::make_shared<CBattleHookFishInfo>(
                                           CBattleHookFishInfo{.FishID = fish, .SizePoint = point})});
    }

    std::vector<int64_t> joined;
};

TEST_F(BattleTest, AMatchedBattleLoadsTheFirstPlaceOfItsMapBeforeTheOpponentIsShown) {
    // The test needs real reference tables, so they are loaded from the content folder before the
    // event asks for a place of the map.
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "streaming")) {
        if (entry.path().extension() == ".refs") CReferenceManager::Instance().Load(ReadFile(entry.path()).value());
    }
    DataManager::Instance().Load();
    constexpr uint8_t kBattleMap = 2;
    const auto* places = CReferenceManager::Instance().FindRefMapPlaceGroup(kBattleMap);
    ASSERT_TRUE(places && !places->empty());
    int introduced = 0;
    BattleManager::Instance().SetCallbackMatching([&] { ++introduced; }, nullptr);

    Net().NotifyReadyToStartEvent(
        {.MapID = kBattleMap, .OpponentProfileInfo = std::make_shared<CBattleProfileInfo>(CBattleProfileInfo{})});
    const CRefPlace* place = GameController::Instance().PlaceInfo();
    ASSERT_TRUE(place);
    // The place is set at once, but the opponent is held back until the scene has had a step, so
    // the count goes from 0 to 1 only after Step.
    EXPECT_EQ(introduced, 0);
    std::vector<int32_t> ofMap;
    for (const CRefMapPlaceGroup* row : *places) ofMap.push_back(row->PlaceID);
    EXPECT_THAT(ofMap, testing::Contains(place->PlaceID));
    Step();
    EXPECT_EQ(introduced, 1);
}

TEST_F(BattleTest, ARoomFoundWhileAwayIsJoinedOnceFromTheLobby) {
    BattleManager& battle = BattleManager::Instance();
    Net().NotifyResultSearchBattleInfo({.RoomID = 77});
    Wait(0.5f);
    EXPECT_TRUE(joined.empty());
    // The message alone joins nothing. The first request from the lobby uses up the room that was
    // found, so the second has none left and returns false.
    EXPECT_TRUE(battle.SendJoinBattleRoomReq(nullptr, nullptr));
    EXPECT_FALSE(battle.SendJoinBattleRoomReq(nullptr, nullptr));
    Wait(0.5f);
    EXPECT_THAT(joined, ElementsAre(77));

    // With a search under way the room is joined as soon as it is reported, without a request from
    // the lobby.
    battle.SendNotifySearchBattleReq(EBattleSearchType::NORMAL, 0);
    Net().NotifyResultSearchBattleInfo({.RoomID = 78});
    Wait(0.5f);
    EXPECT_THAT(joined, ElementsAre(77, 78));
}

TEST_F(BattleTest, MatchingErrorsGoToTheScreenOrTheNoticeButACancelOrAMissingRoomDoNot) {
    BattleManager& battle = BattleManager::Instance();
    int cancelled = 0;
    battle.SendNotifyCancelBattleReq([&] { ++cancelled; });
    Net().NotifyResultSearchBattleInfo({.ErrorCode = EErrorCode::MATCH_CANCEL_SEACHING});
    Net().JoinBattleRoomAckEvent({.ErrorCode = EErrorCode::MATCH_NOT_EXISTS_ROOM});
    Net().NotifyResultSearchBattleInfo({.ErrorCode = EErrorCode::MATCH_TIMEOUT_SEACHING_BATTLE});
    // No time has passed since the request, so this one call comes from the message delivered by
    // hand above.
    EXPECT_EQ(cancelled, 1);
    EXPECT_THAT(prompts.errors, ElementsAre(EErrorCode::MATCH_TIMEOUT_SEACHING_BATTLE));

    std::vector<EErrorCode> screen;
    // With an error callback registered, even the missing room is reported, and to the screen
    // alone: the notices stay at the one from before.
    battle.SetCallbackMatching(nullptr, [&](EErrorCode code) { screen.push_back(code); });
    Net().JoinBattleRoomAckEvent({.ErrorCode = EErrorCode::MATCH_NOT_EXISTS_ROOM});
    EXPECT_THAT(screen, ElementsAre(EErrorCode::MATCH_NOT_EXISTS_ROOM));
    EXPECT_EQ(prompts.errors.size(), 1u);
}

TEST_F(BattleTest, TheServerEndsACancelledSearchWithTheCancelsOwnCode) {
    int cancelled = 0;
    BattleManager::Instance().SendNotifyCancelBattleReq([&] { ++cancelled; });
    Wait(0.5f);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(BattleTest, ScoresKeepEachFishsBestAndSkipWhatCameWithoutItsRecord) {
    BattleManager& battle = BattleManager::Instance();
    const int64_t me = AccountManager::Instance().PID();
    const int64_t opponent = me + 1;
    std::vector<int> order;
    battle.m_CallbackStartBattleInfo = [&](uint8_t, DateTime, const BattleManager::PlayerList& players) {
        for (const auto& lure : players.front()->BattleLureInfos) order.push_back(lure->ID);
    };
    int forwarded = 0;
    battle.m_CallbackNotifyHookFishInfo = [&](int64_t, const CBattleHookFishInfo&) { ++forwarded; };
    Net().NotifyStartBattleInfoEvent(
        {.MapID = 1,
         .BattlePlayerInfos = {Player(me, {{11, 5}, {12, 0}}, {11, 12, 13}, 12), Player(opponent, {{21, 7}, {22, 3}}),
                               Player(0, {{31, 9}}), nullptr}});
    // The lures were sent as 11, 12, 13; the picked 12 is moved to the front before the callback
    // sees them.
    EXPECT_EQ(order.front(), 12);
    EXPECT_EQ(battle.GetTotalFishPoint(true), 5);
    // Only the opponent's 7 + 3 count. The 9 of the player without a profile is skipped, and so is
    // the null entry.
    EXPECT_EQ(battle.GetTotalFishPoint(false), 10);

    Hooked(opponent, 21, 6);
    Hooked(opponent, 22, 9);
    Hooked(opponent, 99, 50);
    Net().NotifyHookFishInfoEvent({.PID = opponent});
    EXPECT_EQ(forwarded, 3);
    // Fish 21 keeps its 7 against the lower 6, fish 22 rises from 3 to 9, and 99 is not in the
    // battle: 7 + 9 = 16. All three were forwarded, but not the message without a fish.
    EXPECT_EQ(battle.GetTotalFishPoint(false), 16);

    battle.SetSingleResult(12, 8);
    // A fish from outside the battle is remembered as the last single result but earns no points.
    battle.SetSingleResult(40, 100);
    EXPECT_EQ(battle.SingleResultFishID(), 40);
    EXPECT_EQ(battle.GetFishPoint(true, 12), 8);
    EXPECT_EQ(battle.GetFishPoint(true, 40), 0);

    // A result without its record still marks the battle as over; the logout then clears both that
    // mark and the points.
    Net().NotifyResultBattleInfoEvent({});
    EXPECT_TRUE(battle.IsResult());
    AccountManager::Instance().Logout();
    EXPECT_FALSE(battle.IsResult());
    EXPECT_EQ(battle.GetTotalFishPoint(true), 0);
}

}  // namespace
