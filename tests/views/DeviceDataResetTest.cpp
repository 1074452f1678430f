/*
 * Checks that `Utility::DeleteAll` clears saved preferences and empties the cache folder while a
 * file in the data folder survives.
 */
#include "assets/DeviceDataReset.h"
#include "base/files/Files.h"
#include "base/files/UserFolders.h"
#include "engine/device/Preferences.h"
#include "tests/support/EngineFixture.h"

namespace {

using DeviceDataReset = EngineFixture;

TEST_F(DeviceDataReset, ForgetsThePreferencesTheDataFilesAndTheBundlesButNotTheOtherData) {
    Preferences::Instance().SetInt("SoundSfx", 0);
    const auto& cache = folders.cache;
    const auto kept = folders.data / "kept.txt";
    for (const auto& file : {cache / "ref.dat", cache / "bundles" / "fish.bundle", kept}) {
        // A result that tests true means the write failed, which ends the test here.
        ASSERT_FALSE(WriteFileSafely(file, AsBytes("x")));
    }
    Utility::DeleteAll();
    EXPECT_FALSE(Preferences::Instance().HasKey("SoundSfx"));
    EXPECT_TRUE(std::filesystem::is_empty(cache));
    EXPECT_TRUE(std::filesystem::exists(kept));
    // A second run finds nothing left to delete and must cope with that.
    Utility::DeleteAll();
}

}  // namespace
