/*
 * Plays whole fights through the controller against the sandbox server, without the fishing
 * screen. A test casts over the network, the start answer gives the controller its fish, and
 * StartFight sets the pull and starts the fight. Hits, closings, results and end reports are
 * collected by the handlers of the fixture, and the tests compare these with the server's stored
 * account and the controller's state.
 */
#include <gmock/gmock.h>

#include "fishing/Fight.h"
#include "fishing/GameController.h"
#include "fishing/controls/InputManager.h"
#include "messages/Catalogue.h"
#include "protocol/AccountManager.h"
#include "tests/fishing/FishingFixture.h"

namespace {

using CommonDefine::DragStates;

/// A logged-in player whose start answers hand their fish to the controller, as the game wires them.
struct FightTest : FishingFixture {
    FightTest() {
        Net().StartGameAckEvent = [this](const GS2CProtocol_StartGameAck& ack) {
            startCode = ack.ErrorCode;
            controller.SetResultInfo(ack.HookFishInfo);
        };
        // Each end answer adds one entry, so a list of exactly one element also proves that the
        // end was reported once.
        Net().EndGameAckEvent = [this](const GS2CProtocol_EndGameAck& ack) { ends.push_back(ack.IsHook); };
        controller.FishDamaged.Add(&controller, [this](int damage) { hits.push_back(damage); });
        controller.ResultShow.Add(&controller, [this] { ++results; });
        controller.LandingScreenClose.Add(&controller, [this] { ++closes; });
    }

    // The half second lets the start answer arrive. After a granted cast the controller then has
    // its fish; after a refused one it has none.
    void Cast() {
        FishingNetwork::Instance().SendStartGameReq(EGameMode::SINGLE, EResultCasting::GREAT, LureInUse());
        Wait(0.5f);
    }
    /// The hook has succeeded: the player is pulling.
    void StartFight() {
        // The pull is set before the fight starts, because a running fight breaks off when the
        // drag state is None.
        InputManager::Instance().SetDragState(DragStates::Fight);
        controller.OnFightStart();
    }

    GameController& controller = GameController::Instance();
    // A reference to the controller's own fight, so SetStamina in a test acts on the fight being
    // played. It must stay below the controller, whose reference it is initialised from.
    Fight& fight = controller.CurrentFight();
    EErrorCode startCode = EErrorCode::INVALID;
    std::vector<bool> ends;
    std::vector<int> hits;
    int results = 0;
    int closes = 0;
};

TEST_F(FightTest, ALandedFishIsReportedOnceAndOpensTheResult) {
    const int64_t coinsBefore = Stored().standing.coins;
    Cast();
    ASSERT_TRUE(controller.ResultInfo());
    EXPECT_FALSE(controller.IsLoadingFish && !controller.ResultInfo());
    StartFight();
    bool feverSeen = false;
    float fightSeconds = 0;
    const bool landed = StepUntil(
        [&] {
            wire->Pump();
            feverSeen |= fight.IsFeverTime();
            // Frames after the stamina is gone are left out, so the landing does not lengthen the
            // measured fight.
            if (fight.FishPresentHp() >= 1) fightSeconds += FrameClock::kNominalFrame;
            return results > 0;
        },
        60);
    ASSERT_TRUE(landed) << hits.size() << " hits, stamina " << fight.FishPresentHp() << ", closes " << closes;
    Wait(0.5f);
    EXPECT_TRUE(feverSeen);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(ends, testing::ElementsAre(true));
    EXPECT_EQ(fight.GetOutcome(), Fight::Outcome::Landed);
    EXPECT_EQ(InputManager::Instance().DragState(), DragStates::None);
    EXPECT_EQ(Stored().standing.coins, coinsBefore + controller.ResultInfo()->RewardCoin);
    // The player's gear sets the pace: about the stamina over the damage a second.
    ASSERT_TRUE(EquipManager::Instance().GetMyEquipLevelInfo());
    const FightGear& gear = fight.Gear();
    const float perSecond = (gear.FishMinDmg + gear.FishMaxDmg) / 2 / gear.DmgTime;
    // With 1000 stamina, a mean damage of 100 and a hit each 0.5 s, 5 seconds would be expected.
    // The margin is 35 percent of the measured time, since the fever changes both damage and pace.
    EXPECT_NEAR(fightSeconds, static_cast<float>(fight.FishMaxHp()) / perSecond, 0.35f * fightSeconds);
}

TEST_F(FightTest, ACancelEndsTheFightWithoutReportOrResult) {
    Cast();
    StartFight();
    Wait(1);
    ASSERT_FALSE(hits.empty());
    int cancels = 0;
    controller.m_CallbackFinghtCancel = [&] { ++cancels; };
    controller.OnFinghtCancle();
    // Counted after the cancel, so that a hit in the following 3 seconds would show as a
    // difference.
    const size_t hitsAtCancel = hits.size();
    Wait(3);
    EXPECT_EQ(hits.size(), hitsAtCancel);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(results, 0);
    EXPECT_FALSE(controller.ResultInfo());
    EXPECT_EQ(controller.IngameType, CommonDefine::GameTypes::None);
}

TEST_F(FightTest, AFinalHitAfterTheLineBrokeStartsNoLanding) {
    Cast();
    StartFight();
    Wait(0.2f);
    // The line breaks in the frame in which the fish's last stamina would go.
    fight.SetStamina(1);
    // With one point left the next hit would land the fish, but None breaks the fight off first.
    InputManager::Instance().SetDragState(DragStates::None);
    Wait(4);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(ends.empty());
}

TEST_F(FightTest, ARefusedCastLeavesNothingLoadingAndItsEndIsAccepted) {
    // Set after the login and before the cast, so the refusal meets the start request alone.
    servers.scenarios.Set("refuse-cast");
    Cast();
    EXPECT_EQ(startCode, EErrorCode::NOT_UNLOCKED_MAP);
    EXPECT_FALSE(controller.ResultInfo());
    EXPECT_FALSE(controller.IsLoadingFish);
    FishingNetwork::Instance().SendEndGameReq(false, EFishingFailureReason::HOOK_FAILURE);
    Wait(0.5f);
    EXPECT_THAT(ends, testing::ElementsAre(false));
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(FightTest, WithoutACastTheGearStaysAndNoStaminaMeansNoShare) {
    fight.SetGear({.DmgTime = 0.7f});
    controller.SetGameData();  // no cast: nothing changes
    EXPECT_EQ(fight.Gear().DmgTime, 0.7f);
    // A stamina of 0 must yield a share of 0.
    fight.SetStamina(0);
    EXPECT_EQ(controller.FishHpPecent(), 0);
}

}  // namespace
