/*
 * Records the order in which the sandbox server's answers and booster notifications reach the
 * client, as short words in `heard`, and compares that order with the rules for spending boosters.
 * The constructor hooks the network events, raises the level, seeds the known booster counts and
 * then empties the log, so a test sees only what its own `Start` and `End` calls cause.
 */
#include <gmock/gmock.h>

#include "tests/fishing/FishingFixture.h"

namespace {

constexpr uint8_t kHaste = static_cast<uint8_t>(EBoosterID::HASTE);
constexpr uint8_t kPreview = static_cast<uint8_t>(EBoosterID::PREVIEW);

/// What the client hears, in order.
struct SandboxRulesTest : FishingFixture {
    SandboxRulesTest() : FishingFixture("veteran") {
        Net().StartGameAckEvent = [this](const GS2CProtocol_StartGameAck& ack) {
            heard.push_back(ack.ErrorCode == EErrorCode::SUCCESS ? "start" : "refused");
        };
        Net().EndGameAckEvent = [this](const GS2CProtocol_EndGameAck&) { heard.push_back("end"); };
        Net().NotifyBoosterInfoEvent = [this](const GS2CProtocol_NotifyBoosterInfo& news) {
            for (const auto& booster : news.BoosterInfos) {
                // A notification counts as spending only if the number differs from the last one
                // known, so a repeated count leaves no entry. The known count is updated after the
                // comparison; the other way round nothing would ever be noted.
                if (booster->ID == kPreview && booster->Count != boosters[kPreview]) heard.push_back("preview spent");
                if (booster->ID == kHaste && booster->Count != boosters[kHaste]) heard.push_back("haste spent");
                boosters[booster->ID] = booster->Count;
            }
        };
        // The preview booster opens at a later level than a veteran's.
        FishingNetwork::Instance().SendCheatReq(ECheatCommand::CHANGE_LEVEL, {{CCheatKey::Level, "5"}});
        Wait(0.5f);
        // The counts are read from the stored account before the first cast, otherwise the first
        // notification would be compared with a zero made by the map.
        boosters[kPreview] = Stored().boosters.at(kPreview);
        boosters[kHaste] = Stored().boosters.at(kHaste);
        heard.clear();
        FishingNetwork::Instance().CollectingBoosters = [](std::vector<uint8_t>& ids) { ids = {kPreview, kHaste}; };
    }
    void Start() { FishingNetwork::Instance().SendStartGameReq(EGameMode::SINGLE, EResultCasting::NICE, LureInUse()); }
    void End(bool landed) {
        FishingNetwork::Instance().SendEndGameReq(
            landed, landed ? EFishingFailureReason::NONE : EFishingFailureReason::HOOK_FAILURE);
    }

    std::vector<std::string> heard;
    std::map<uint8_t, int32_t> boosters;
};

TEST_F(SandboxRulesTest, APreviewIsSpentBeforeTheAnswerAndHasteOnlyAtTheEnd) {
    ASSERT_GT(boosters[kPreview], 0);
    Start();
    Wait(0.5f);
    // The preview's next fish: a second start without an end.
    Start();
    Wait(0.5f);
    End(true);
    Wait(0.5f);
    // Two starts spend two previews, each ahead of its own answer, while the single end spends one
    // haste just before it is acknowledged.
    EXPECT_THAT(heard, testing::ElementsAre("preview spent", "start", "preview spent", "start", "haste spent", "end"));
    EXPECT_EQ(Stored().boosters.at(kHaste), boosters[kHaste]);
}

TEST_F(SandboxRulesTest, ARefusedCastSpendsNothingAndItsEndIsAnswered) {
    servers.scenarios.Set("refuse-cast");
    Start();
    Wait(0.5f);
    End(false);
    Wait(0.5f);
    // No "spent" entry may stand between the two answers, although both boosters were on offer for
    // the cast.
    EXPECT_THAT(heard, testing::ElementsAre("refused", "end"));
    EXPECT_EQ(prompts.errors.size(), 0u);
}

}  // namespace
