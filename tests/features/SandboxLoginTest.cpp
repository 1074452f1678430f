/*
 * Logs a client in with its features wired and checks what the login leaves behind: the order of
 * its messages, the account's identity, and the map, tackle and licence data in the managers. The
 * fixture's constructor makes the connection after its handlers are in place, so each test body
 * starts with the messages already recorded.
 */
#include <gmock/gmock.h>

#include "app/wiring/FeatureWiring.h"
#include "messages/Catalogue.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "tackle/LicenseManager.h"
#include "tests/support/ConnectedFixture.h"

namespace {

struct SandboxLoginTest : ConnectedFixture {
    SandboxLoginTest() {
        WireFeatures();
        // Notes the order in which the login's messages come, and passes each on.
        const auto note = [this](auto& event, const char* name) {
            // A copy, because event is replaced on the next line: a wrapper calling event itself
            // would call itself without end. It is called unchecked, so the event needs a handler
            // before note runs.
            auto passOn = event;
            event = [this, passOn, name](const auto& record) {
                arrived.push_back(name);
                passOn(record);
            };
        };
        note(Net().LoginAckEvent, "login");
        note(Net().NotifyPlayerInfoEvent, "player");
        note(Net().NotifyMapInfoEvent, "maps");
        note(Net().NotifyLicenseInfoEvent, "licences");
        note(Net().NotifyEquipInfoEvent, "rods");
        note(Net().NotifyLureInfoEvent, "lures");
        // Replaces the handler instead of wrapping it, so one installed earlier does not run in
        // these tests.
        Net().NotifyBeginnerQuestEventInfoEvent = [this](const GS2CProtocol_NotifyBeginnerQuestEventInfo& notice) {
            tutorial = notice.State;
        };
        Connect();
    }

    std::vector<std::string> arrived;
    ETutorialEventState tutorial{};
};

TEST_F(SandboxLoginTest, ANewAccountComesWholeWithItsLuresLast) {
    ASSERT_TRUE(AccountManager::Instance().IsLoggedIn());
    ASSERT_FALSE(arrived.empty());
    EXPECT_EQ(arrived.front(), "login");
    EXPECT_EQ(arrived.back(), "lures");
    EXPECT_THAT(arrived, testing::IsSupersetOf({"player", "maps", "licences", "rods"}));
    EXPECT_EQ(tutorial, ETutorialEventState::RUNNING) << "a new account starts in the tutorial";

    const AccountManager& account = AccountManager::Instance();
    EXPECT_NE(account.PID(), 0);
    EXPECT_NE(account.AccessKey(), "0");
    const auto& maps = account.GetMapList();
    EXPECT_TRUE(
        std::any_of(maps.begin(), maps.end(), [](const auto& map) { return map->State != EMapState::UNLOCKED; }));

    const EquipManager& tackle = EquipManager::Instance();
    int inUse = 0;
    // Adds 1 for each lure in use, so both no lure and two lures in use fail the check.
    for (const auto& [id, lure] : tackle.MyLureInfoList()) inUse += lure->IsUsing;
    EXPECT_EQ(inUse, 1);
    EXPECT_TRUE(tackle.GetMyEquipInfo());
    EXPECT_FALSE(LicenseManager::Instance().dicLicenseInfo().empty());
}

TEST_F(SandboxLoginTest, TheSameDeviceComesBackToItsAccount) {
    const int64_t pid = AccountManager::Instance().PID();
    AccountManager::Instance().Logout();
    Connect();
    EXPECT_EQ(AccountManager::Instance().PID(), pid);
    EXPECT_TRUE(AccountManager::Instance().IsLoggedIn());
}

}  // namespace
