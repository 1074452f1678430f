#include <gmock/gmock.h>

#include "app/wiring/FeatureWiring.h"
#include "base/files/Files.h"
#include "core/CommonDefine.h"
#include "core/platform/AlarmControl.h"
#include "engine/device/CredentialStore.h"
#include "engine/device/Preferences.h"
#include "messages/Catalogue.h"
#include "net/HttpClient.h"
#include "protocol/AccountManager.h"
#include "protocol/platform/GDPRManager.h"
#include "protocol/platform/PlatformManager.h"
#include "protocol/platform/login/ApplePlatform.h"
#include "protocol/platform/login/FacebookPlatform.h"
#include "protocol/platform/login/LocalSignInService.h"
#include "protocol/platform/login/SignInServices.h"
#include "protocol/platform/push/GCMManager.h"
#include "protocol/platform/push/PushManager.h"
#include "protocol/platform/tracking/FirebaseManager.h"
#include "protocol/platform/tracking/RemoteConfig.h"
#include "refdata/tables/CReferenceManager.h"
#include "tests/support/ConnectedFixture.h"

using testing::ElementsAre;
using enum ePlatformMngError;

namespace {

struct PlatformTest : ConnectedFixture {
    PlatformTest() {
        // Both services are members with initialisers, so they exist before this body runs
        // although they are declared further down. They are provided ahead of the wiring and the
        // connection. Apple gets none, which the linking test relies on.
        SignInServices::Instance().Provide(EPlatform::FACEBOOK, facebook);
        SignInServices::Instance().Provide(EPlatform::GOOGLE, google);
        WireFeatures();
        Connect();
    }

    /// Signs in with a provider from an account screen and waits for the end of the link.
    std::vector<ePlatformMngError> LinkWith(EPlatform platform) {
        // A list instead of a single value lets a test tell a link that has not ended, with no
        // entry, from one that ended twice.
        std::vector<ePlatformMngError> results;
        PlatformManager::Instance().Login(
            platform, [&](EPlatform, ePlatformMngError result) { results.push_back(result); }, true, nullptr);
        Wait(1);
        return results;
    }

    // The pointer is shared with SignInServices, so a test can change Player or Outcome here and
    // the manager meets the new values.
    std::shared_ptr<LocalSignInService> facebook =
        std::make_shared<LocalSignInService>(SignInUser{.id = "fb-77", .firstName = "Ana", .lastName = "Lind"});
    std::shared_ptr<LocalSignInService> google = std::make_shared<LocalSignInService>(SignInUser{.id = "gpg-77"});
};

TEST_F(PlatformTest, AnUnusedProviderAccountIsLinkedAndALinkedOneIsLinkedAgain) {
    ASSERT_TRUE(AccountManager::Instance().IsLoggedIn());
    EXPECT_THAT(LinkWith(EPlatform::FACEBOOK), ElementsAre(SUCCESS_SAME_ACCOUNT));
    EXPECT_EQ(PlatformManager::Instance().GetName(EPlatform::FACEBOOK), "Ana");
    EXPECT_THAT(LinkWith(EPlatform::FACEBOOK), ElementsAre(SUCCESS_SAME_ACCOUNT));
    EXPECT_FALSE(prompts.blocked);
    // The fixture provides no service for Apple, so the link has to end in a failure instead of
    // staying open.
    EXPECT_THAT(LinkWith(EPlatform::APPLE), ElementsAre(FAILED));
    // A player without a picture of their own shows the default one, never an empty frame.
    EXPECT_TRUE(PlatformManager::Instance().GetDefaultImage());
}

TEST_F(PlatformTest, ACancelledOrFailedSignInReportsFailureAndSendsNothing) {
    for (const SignInResult outcome : {SignInResult::Cancelled, SignInResult::Failed}) {
        // Each round must still give one result. A cancelled sign-in that ended silently would
        // leave the list empty and the account screen waiting.
        google->Outcome = outcome;
        EXPECT_THAT(LinkWith(EPlatform::GOOGLE), ElementsAre(FAILED));
    }
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(PlatformTest, AnAccountOfAnotherPlayerAsksBeforeSwitching) {
    // Set before linking, because the scenario decides how the server answers the request that
    // follows.
    servers.scenarios.Set("linked-elsewhere");
    const int64_t mine = AccountManager::Instance().PID();
    int conflicts = 0;
    // The comparison adds 1 when the account belongs to somebody else and 0 when it is the
    // player's own, so the count also checks whose PID came back.
    PlatformManager::Instance().InterlockConflict.Add(
        [&](const GS2CProtocol_CheckInterlockedPlatformAck& ack) { conflicts += ack.PID != mine; });
    // The empty list is the expected result: the link has neither succeeded nor failed, but stays
    // open until the player has decided.
    EXPECT_TRUE(LinkWith(EPlatform::GOOGLE).empty());
    ASSERT_EQ(conflicts, 1);

    std::vector<ePlatformMngError> results;
    // Stands for the player's choice to switch. It ends with a result of its own and leaves a
    // different PID logged in.
    PlatformManager::Instance().SwitchAccount(EPlatform::GOOGLE,
                                              [&](EPlatform, ePlatformMngError result) { results.push_back(result); });
    Wait(1);
    EXPECT_THAT(results, ElementsAre(SUCCESS_CHANG_ACCOUNT));
    EXPECT_NE(AccountManager::Instance().PID(), mine);
}

TEST_F(PlatformTest, TheKeptFirstNameFileNeedsAPlainIdAndIsPlainText) {
    facebook->Player.firstName = "Jörg";
    LinkWith(EPlatform::FACEBOOK);
    FacebookPlatform& provider = *PlatformManager::Instance().Object().GetComponent<FacebookPlatform>();
    const std::optional<std::string> kept = ReadTextFile(provider.UserFilePath());
    ASSERT_TRUE(kept);
    // The letter ö is code point U+00F6 and is written as an escape, which keeps the file plain
    // ASCII. In this raw string the backslash belongs to the expected text.
    EXPECT_EQ(*kept, R"({"name":"J\u00f6rg"})");

    // The path follows the current id without a new sign-in. An id with slashes and dots would
    // name a place in another folder, so it gives an empty path.
    facebook->Player.id = "../../preferences";
    EXPECT_EQ(provider.UserFilePath(), "");
}

TEST_F(PlatformTest, ARefusedConsentLetsInputThroughBeforeTheNotice) {
    // The blocker is raised by hand and the callback is called directly instead of through
    // Receive, so the handler itself has to lower it.
    prompts.blocked = true;
    Net().ChangePlayerPrivacyPolicyAckEvent({.ErrorCode = EErrorCode::INVALID});
    EXPECT_FALSE(prompts.blocked);
    EXPECT_THAT(prompts.errors, ElementsAre(EErrorCode::INVALID));
}

// Here limit is the longest wait for the fetch and fetchSeconds the time the fetch takes; sends
// tells whether a changed group is expected to reach the server.
struct AbTestCase {
    int limit;
    float fetchSeconds;
    bool sends;
};

TEST_F(PlatformTest, TheAbFetchEndsOnceAtItsEndOrItsLimitAndReportsOnlyRemoteChanges) {
    // Rows are split by ## and fields by semicolons. Both entries start in group 0, and the remote
    // side below has a value for 2001 alone, under its number with an underscore in front.
    CReferenceManager::Instance().LoadTable("RefABTestConfig", "2001;0##2002;0");
    auto remote = std::make_shared<LocalRemoteConfig>();
    world.Provide<RemoteConfig>(remote);
    remote->Remote = {{"_2001", 1}};
    std::vector<std::pair<int, int>> sent;
    servers.server.On<C2GSProtocol_ChangeABTestConfigReq>(
        [&](auto&, auto& request) { sent.emplace_back(request.ID, request.GroupID); });

    // With a limit of 3, a fetch of 5 seconds is given up and sends nothing. One of 1 second
    // arrives in time, and its value 1 differs from the table's 0, so it is sent. A limit of 0
    // ends the wait without using the remote value, even though the fetch has no delay.
    for (const AbTestCase& each : {AbTestCase{3, 5, false}, AbTestCase{3, 1, true}, AbTestCase{0, 0, false}}) {
        CommonDefine::Values().ABTestDelayTime = each.limit;
        remote->FetchDelay = TimeSpan::FromSeconds(each.fetchSeconds);
        FirebaseManager& firebase = FirebaseManager::Instance();
        firebase.Init();
        Wait(0.1f);
        int ended = 0;
        firebase.FetchConfigValue([&] { ++ended; });
        // Longer than the slowest fetch, which takes 5 seconds, so that an answer coming in after
        // the limit would show as a second end.
        Wait(6);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(!sent.empty(), each.sends) << each.limit << " " << each.fetchSeconds;
        // The second round leaves the A group and the third expects to be in it again, so the
        // state of one round must not carry over into the next.
        EXPECT_EQ(firebase.IsFishingABTestAGroup(), !each.sends);
        sent.clear();
    }
}

TEST_F(PlatformTest, NotificationsAreOrderedAndTheNightDropsThoseItCovers) {
    // Rows 1, 2 and 4 are planned; row 3, with a 2 in its second field, is not. The ids count the
    // planned rows from 1000 in table order, so row 4 gets 1002. The plan is then sorted by
    // remaining time, which puts 1001 first and 1000 last.
    CReferenceManager::Instance().LoadTable("RefPushInfo", "1;1;4;86400;;##2;1;4;3600;;##3;2;4;60;;##4;1;9;0;;");
    CReferenceManager::Instance().LoadTable("RefShopConfig", "DailyOfferResetTime;0");
    PushManager& push = PushManager::Instance();
    push.SetLocalConfigLevel(static_cast<int>(EPushConfigLevel::PUSH_ON));
    // Soon after noon on the stepped clock: the daily offer resets at midnight, some twelve hours on.
    const DateTime now = clock.Now();
    // The seconds left in the day: at 12:00:05 they are 86400 - 43205 = 43195. Row 4 is due then,
    // although its own time field is 0.
    const int64_t toMidnight = 86400 - (now.Hour() * 3600 + now.Minute() * 60 + now.Second());
    std::vector<std::pair<int64_t, int>> plan;
    for (const auto& each : push.PlanPushes()) plan.emplace_back(each.remainTime, each.id);
    EXPECT_THAT(plan, ElementsAre(std::pair<int64_t, int>{3600, 1001}, std::pair<int64_t, int>{toMidnight, 1002},
                                  std::pair<int64_t, int>{86400, 1000}));

    // The window runs from 22 across midnight to 7. At PUSH_ON it has no effect and all three
    // stay. At PUSH_ON_NIGHT_OFF the one due at midnight is dropped, while those due around 13:00
    // and around noon of the next day keep their ids.
    CReferenceManager::Instance().LoadTable("RefPushConfig", "PushDisabledTime;22,7");
    EXPECT_EQ(push.PlanPushes().size(), 3u);
    push.SetLocalConfigLevel(static_cast<int>(EPushConfigLevel::PUSH_ON_NIGHT_OFF));
    plan.clear();
    for (const auto& each : push.PlanPushes()) plan.emplace_back(each.remainTime, each.id);
    EXPECT_THAT(plan, ElementsAre(std::pair<int64_t, int>{3600, 1001}, std::pair<int64_t, int>{86400, 1000}));
}

TEST_F(PlatformTest, APushLevelIsTheDevicesAloneUntilItHasAToken) {
    std::vector<EPushConfigLevel> asked;
    servers.server.On<C2GSProtocol_ChangePushConfigLevelReq>([&](sandbox::Session& session, const auto& request) {
        asked.push_back(request.PushConfigLevel);
        session.Send(EncodedRecord(GS2CProtocol_ChangePushConfigLevelAck{}));
    });
    PushManager& push = PushManager::Instance();
    // Without a stored token the level is written to the device directly and the server is not
    // asked.
    Preferences::Instance().DeleteKey("SaveRegisterId");
    push.SendChangePushConfigLevel(EPushConfigLevel::PUSH_OFF);
    EXPECT_EQ(Preferences::Instance().GetInt("PUSH_CONFIG"), static_cast<int>(EPushConfigLevel::PUSH_OFF));
    EXPECT_TRUE(asked.empty());

    // The call is made for its effect, as the result is dropped: the token is expected to be there
    // half a second later.
    GCMManager::Instance();
    Wait(0.5f);
    ASSERT_FALSE(GCMManager::SaveRegisterId().empty());
    push.SendChangePushConfigLevel(EPushConfigLevel::PUSH_ON_NIGHT_OFF);
    // The old level still stands right after sending. With a token, the stored value changes when
    // the server's answer arrives.
    EXPECT_EQ(Preferences::Instance().GetInt("PUSH_CONFIG"), static_cast<int>(EPushConfigLevel::PUSH_OFF));
    Wait(0.5f);
    EXPECT_THAT(asked, ElementsAre(EPushConfigLevel::PUSH_ON_NIGHT_OFF));
    EXPECT_EQ(Preferences::Instance().GetInt("PUSH_CONFIG"), static_cast<int>(EPushConfigLevel::PUSH_ON_NIGHT_OFF));
}

TEST_F(PlatformTest, APolicyAddressNamesTheCountryBeforeItsLastDot) {
    // The address has dots in its host and in a folder name too, so the country must go before the
    // last one. For "kr" the file becomes policy_KR.txt, with the country in capitals; an empty
    // country leaves the address as it is.
    CReferenceManager::Instance().LoadTable("RefGDPRConfig", "PrivacyPolicyURL;https://legal.example/v1.2/policy.txt");
    const GDPRManager& consent = GDPRManager::Instance();
    EXPECT_EQ(consent.GetPP("kr"), "https://legal.example/v1.2/policy_KR.txt");
    EXPECT_EQ(consent.GetPP(""), "https://legal.example/v1.2/policy.txt");
    EXPECT_EQ(consent.GetPNHtml("kr"), "");
}

TEST_F(PlatformTest, ARememberedSignInIsRenewedOnlyFarFromItsEnd) {
    PlatformManager& platform = PlatformManager::Instance();
    // A first sign-in, without a callback, so that the two in the loop meet a player who is
    // already remembered.
    platform.Login(EPlatform::FACEBOOK, nullptr, false, nullptr);
    Wait(0.5f);
    for (const double daysLeft : {30.0, 5.0}) {
        facebook->Player.tokenExpiry = clock.UtcNow().AddDays(daysLeft);
        std::vector<ePlatformMngError> results;
        platform.Login(
            EPlatform::FACEBOOK, [&](EPlatform, ePlatformMngError result) { results.push_back(result); }, false,
            nullptr);
        Wait(0.5f);
        EXPECT_THAT(results, ElementsAre(SUCCESS));
    }
    // The counter runs across both rounds, so one of the two sign-ins was renewed and the other
    // was not, though both reported success.
    EXPECT_EQ(facebook->Refreshes, 1);
}

/// Serves a small picture for every address, the later ones more slowly.
struct PictureServer final : HttpClient {
    struct Transfer final : HttpTransfer {
        // Every call counts down, so a transfer with 3 polls is done on its third call: 2, 1, 0.
        // Progress reads the counter without changing it.
        bool IsDone() override { return --polls <= 0; }
        float Progress() const override { return polls <= 0 ? 1.f : 0.f; }
        HttpResponse& Response() override { return response; }

        int polls;
        HttpResponse response{.status = 200,
                              .body = ToBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)")};
    };

    HttpResponse Fetch(const HttpRequest&) override { return {}; }
    std::unique_ptr<HttpTransfer> Start(const HttpRequest&) override {
        auto transfer = std::make_unique<Transfer>();
        // The first request takes 3 polls and the second 6, so the earlier picture is ready while
        // the later one is still on its way.
        transfer->polls = ++started * 3;
        return transfer;
    }

    int started = 0;
};

TEST_F(PlatformTest, AnOpponentPictureAnswersOnlyTheLatestCallerWithItsOwnPicture) {
    world.Provide<HttpClient>(std::make_shared<PictureServer>());
    std::vector<std::string> answered;
    const auto note = [&](const char* caller) {
        return [&answered, caller](bool found, std::shared_ptr<Texture> picture, const std::string& address) {
            answered.push_back(std::string(caller) + (found && picture ? " got " : " missed ") + address);
        };
    };
    PlatformManager& platform = PlatformManager::Instance();
    // The two requests overlap. The first picture arrives first, but its caller has been replaced
    // by then and must hear nothing, not even a miss.
    platform.GetAIProfileImage("http://pictures/first.svg", note("earlier"));
    platform.GetAIProfileImage("http://pictures/second.svg", note("later"));
    Wait(1);
    EXPECT_THAT(answered, ElementsAre("later got http://pictures/second.svg"));

    // No wait follows, so the answer has to come within the call: the first picture was kept
    // although its caller was dropped.
    platform.GetAIProfileImage("http://pictures/first.svg", note("again"));
    EXPECT_THAT(answered, ElementsAre("later got http://pictures/second.svg", "again got http://pictures/first.svg"));
}

TEST_F(PlatformTest, ASignInWithProofIsKeptAndToldOnceAndOneWithoutIsNeither) {
    auto account = std::make_shared<LocalSignInService>(
        SignInUser{.id = "acct-5", .identityToken = "token-5", .nonce = "nonce-5"});
    SignInServices::Instance().Provide(EPlatform::APPLE, account);
    ApplePlatform& provider = scene.CreateObject("provider").AddComponent<ApplePlatform>();
    std::vector<bool> told;
    const auto note = [&](EPlatform, bool success) { told.push_back(success); };
    // Before InitSdk the login is refused within the call itself, as there is no wait between it
    // and the check.
    provider.Login(note, false);
    EXPECT_THAT(told, ElementsAre(false));

    provider.InitSdk(nullptr);
    provider.Login(note, false);
    Wait(0.5f);
    EXPECT_THAT(told, ElementsAre(false, true));
    EXPECT_EQ(Service<CredentialStore>().Read("playerprefs_token_id"), "token-5");

    // Removes the kept token, so that one found afterwards could come from nothing but the sign-in
    // without a nonce.
    Service<CredentialStore>().Erase("playerprefs_token_id");
    account->Player.nonce.clear();
    provider.Login(note, false);
    Wait(0.5f);
    // Without the nonce the proof is incomplete: the sign-in is told as failed, once, and no token
    // is stored, yet the provider still gives the player's id.
    EXPECT_THAT(told, ElementsAre(false, true, false));
    EXPECT_FALSE(Service<CredentialStore>().Read("playerprefs_token_id"));
    EXPECT_EQ(provider.GetID(), "acct-5");
}

}  // namespace
