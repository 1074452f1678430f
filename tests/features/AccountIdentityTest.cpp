#include <gtest/gtest.h>

#include "base/files/Files.h"
#include "base/files/StorageWatch.h"
#include "engine/device/CredentialStore.h"
#include "engine/device/Preferences.h"
#include "protocol/AccountManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Identity = std::pair<int64_t, std::string>;

/// Counts the renames that publish a file.
struct Renames final : FileReplacementSeam {
    bool Proceed(const std::filesystem::path& file, Moment moment) override {
        if (moment == Moment::Renamed) files.push_back(file.filename().string());
        return true;
    }
    std::vector<std::string> files;
};

struct AccountIdentity : EngineFixture {
    /// What a start of the game on this device finds.
    static Identity Started() {
        const AccountManager started;
        return {started.PID(), started.AccessKey()};
    }
    void WriteData(const char* name, std::string_view text) {
        ASSERT_FALSE(WriteFileSafely(folders.data / name, AsBytes(text)));
    }
};

TEST_F(AccountIdentity, TheIdAndTheKeyAreOneReplacementAndOutliveTheGame) {
    const auto renames = std::make_shared<Renames>();
    world.Provide<FileReplacementSeam>(renames);
    AccountManager::Instance().Save(12345678901, "key-1");
    EXPECT_EQ(renames->files, std::vector<std::string>{"credentials.json"});
    EXPECT_EQ(Started(), Identity(12345678901, "key-1"));
    EXPECT_FALSE(Preferences::Instance().HasKey("AccountPID"));
}

TEST_F(AccountIdentity, AnIdentityOfTheOlderTwoPartFormIsTakenOverOnce) {
    struct Case {
        const char* preferences;
        const char* credentials;
        int64_t pid;
        const char* key;
    };
    const Case cases[] = {
        {R"({"AccountPID": "42"})", R"({"ataccesskey": "k"})", 42, "k"},
        {R"({"AccountPID": 12345678901})", R"({"ataccesskey": "k"})", 12345678901, "k"},
        // A kill between the two writes of an older game: neither part can log in alone, so a new account it is.
        {R"({})", R"({"ataccesskey": "k"})", 0, "0"},
        {R"({"AccountPID": "42"})", R"({})", 0, "0"},
        {R"({"AccountPID": "forty"})", R"({"ataccesskey": "k"})", 0, "0"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.preferences + std::string(" ") + each.credentials);
        WriteData("preferences.json", each.preferences);
        WriteData("credentials.json", each.credentials);
        world.Emplace<Preferences>();
        EXPECT_EQ(Started(), Identity(each.pid, each.key));
        if (each.pid == 0) continue;
        // Taken over: the old parts are gone, and a start that sees only the new record finds the same player.
        EXPECT_FALSE(Preferences::Instance().HasKey("AccountPID"));
        EXPECT_FALSE(Service<CredentialStore>().Read("ataccesskey"));
        world.Emplace<Preferences>();
        EXPECT_EQ(Started(), Identity(each.pid, each.key));
    }
}

TEST_F(AccountIdentity, DamagedFilesLeaveTheIdentityOrSetItAsideAndTellThePlayer) {
    int told = 0;
    StorageWatch::Instance().Damaged.Add([&](const std::filesystem::path&) { ++told; });
    AccountManager::Instance().Save(42, "k");

    WriteData("preferences.json", "{\n  \"SoundSfx\": 0.5,\n  \"Sound");
    world.Emplace<Preferences>();
    EXPECT_EQ(Started(), Identity(42, "k"));
    EXPECT_EQ(Preferences::Instance().GetFloat("SoundSfx"), 0.5f);
    EXPECT_EQ(told, 1);

    const std::string damaged = R"({"ataccount": "{\"PID\":\"42\",\"Acc)";
    WriteData("credentials.json", damaged);
    EXPECT_EQ(Started(), Identity(0, "0"));
    EXPECT_EQ(told, 2);
    EXPECT_EQ(ReadTextFile(folders.data / "credentials.json.damaged-1"), damaged);
    // The next account does not cover the damaged one, which support can still read.
    AccountManager::Instance().Save(43, "k2");
    EXPECT_EQ(ReadTextFile(folders.data / "credentials.json.damaged-1"), damaged);
}

}  // namespace
