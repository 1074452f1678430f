/*
 * Checks that faulty source tables and terms are refused with their file and line, and that sound
 * tables become an archive the game can load. FaultOf runs the packer's reading and checking steps
 * on a folder with one or two files and hands back the first complaint, or an empty text. The
 * later tests use the sample content instead: they write the archive, compare version numbers and
 * load the result through CReferenceManager. Both sides must agree on the password, which is given
 * directly in one test and taken from the settings in the other.
 */
#include <gmock/gmock.h>

#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/files/TemporaryFolder.h"
#include "net/files/CFileCompressor.h"
#include "refdata/tables/CReferenceManager.h"
#include "tools/packer/PackError.h"
#include "tools/packer/PackFiles.h"
#include "tools/packer/TableStep.h"
#include "tools/packer/TermStep.h"

namespace packer {
namespace {

const std::string kPassword = "secret";
const std::string kLevels = "Level,RequireExp,RewardPackID\n";
const std::string kTerms = "Key,English,Korean\n";

/// Packs a source folder that holds one file, and maps when given, and gives the complaint.
std::string FaultOf(const std::string& file, const std::string& text, const std::string& maps = {}) {
    // Both folders are new for each call, so no case sees the files of another.
    const TemporaryFolder source, output;
    WriteIfChanged(source.Path() / file, AsBytes(text));
    if (!maps.empty()) WriteIfChanged(source.Path() / "tables/RefMap.csv", AsBytes(maps));
    try {
        // Terms come first because their keys are needed by the last check. The first step that
        // throws decides the complaint, so a case must be sound for the steps before the one it
        // aims at.
        const TermOutput terms = PackTerms(source.Path(), output.Path());
        const TableSources tables = ReadTables(source.Path());
        CheckRowReferences(tables);
        // "Rod" is the one asset that exists here, so rows that should get past this check use
        // that name.
        CheckAssetReferences(tables, {"Rod"});
        CheckTermReferences(tables, terms.keys);
    } catch (const PackError& error) {
        return error.what();
    }
    return {};
}

TEST(Packer, RejectsFaultsWithFileAndLine) {
    const std::string rods = "ID,AssetID,Name,EuipLevelUpGroupID,MapID\n";
    const std::string lures =
        "UpgradeGroupID,Level,UpgradeCardAmount,UpgradeCoinAmount,RightFishPercent,MinSize,"
        "MaxSize,MinCoinAmount,MaxCoinAmount,EXP\n";
    const std::string cases[][3] = {
        {"tables/RefPlayerLevel.csv", kLevels + "1,0,0\n\n2,,0\n", ":4: RequireExp"},
        {"tables/RefPlayerLevel.csv", kLevels + "1,0,0\n01,0,0\n", ":3: duplicate key 1"},
        {"tables/RefPlayerLevel.csv", kLevels + "1,0\n", ":2: 2 cells"},
        {"tables/RefPlayerLevel.csv", "Level,RewardPackID,RequireExp\n", ":1: the header"},
        {"tables/RefFishes.csv", "ID\n", ":1: there is no table"},
        {"tables/RefShopConfig.csv", "Name,Value\na,b;c\n", ":2: Value"},
        {"tables/RefEquip.csv", rods + "1,Rod,Name,0,7\n", ":2: MapID: RefMap has no row 7"},
        {"tables/RefEquip.csv", rods + "1,Pole,Name,0,0\n", ":2: AssetID: there is no asset"},
        {"tables/RefEquip.csv", rods + "1,Rod,Name,0,0\n", ":2: Name: there is no term"},
        {"terms/a.csv", kTerms + "A,a,가\nA,b,나\n", ":3: duplicate term A"},
        {"terms/a.csv", kTerms + "A,a,\n", ":2: Korean is missing"},
        {"terms/a.csv", kTerms + "A,a\"b,가\n", ":2: a quotation mark"},
        {"tables/RefPlayerLevel.csv", kLevels + "2,0,0\n", ":2: Level: 2 follows 0"},
        {"tables/RefLureLevel.csv", lures + "1,1,1,0,0,0,0,0,0,0\n2,1,1,0,0,0,0,0,0,0\n1,3,1,0,0,0,0,0,0,0\n",
         ":4: Level: 3 follows 1"},
        {"tables/RefLicense.csv", "MapID,LicenseLevelUpGroupID,PremiunCostType,PremiumCostAmount,AssetID\n0,2,0,0,L\n",
         ":2: LicenseLevelUpGroupID"},
        // Without its number of steps the tutorial would be switched off without a word.
        {"tables/RefCommonConfig.csv", "Name,Value\nRetryCostType,1\n", ":1: EndTutorialStep"},
        {"tables/RefCommonConfig.csv", "Name,Value\nEndTutorialStep,0\n", ":2: EndTutorialStep"},
    };
    for (const auto& [file, text, complaint] : cases) {
        EXPECT_THAT(FaultOf(file, text), testing::HasSubstr(file + complaint));
    }

    const std::string maps =
        "ID,AssetID,Name,ReqTrophy,ReqLevel,VersionMiniOS,VersionMaxiOS,VersionMinAOS,"
        "VersionMaxAOS,OrderID\n1,Rod,Name,0,0,,,,,1\n2,Rod,Name,0,0,,,,,2\n";
    const std::string groups = "GroupID,MapID,PackID\n5,1,0\n6,1,0\n6,2,0\n5,2,0\n";
    // These groups are sound, so the run gets as far as the term check, where the maps' names have
    // no term. That complaint shows that the checks before it passed.
    EXPECT_THAT(FaultOf("tables/RefPackVariationGroup.csv", groups, maps), testing::HasSubstr("no term"));
    EXPECT_THAT(FaultOf("tables/RefPackVariationGroup.csv", groups + "7,2,0\n", maps),
                testing::HasSubstr("RefPackVariationGroup.csv:6: group 7 has no row for map 1"));
}

TEST(Packer, TheSampleTablesLoadAndAChangeGivesANewVersion) {
    const TemporaryFolder output;
    TableSources sources = ReadTables("content");
    CheckRowReferences(sources);
    CheckTermReferences(sources, PackTerms("content", output.Path()).keys);
    const int version = WriteTableArchive(sources, kPassword, output.Path());
    // The same tables give the same version again, so the number depends on the content and not on
    // the run.
    EXPECT_EQ(WriteTableArchive(sources, kPassword, output.Path()), version);

    // Cell 1 of a fish row is its AssetID, as the last check of this test confirms after loading.
    sources.at("RefFish").rows.front().cells.at(1) = "Changed";
    EXPECT_NE(WriteTableArchive(sources, kPassword, output.Path()), version);
    const auto archives = ListFiles(output.Path() / "server", ".refs");
    // Two versions have been written by now, so a single file means that the older archive was
    // removed.
    ASSERT_EQ(archives.size(), 1u);

    CReferenceManager tables;
    ASSERT_TRUE(tables.Load(ReadSource(archives.front()), kPassword));
    EXPECT_EQ(tables.GetRefFishs().size(), sources.at("RefFish").rows.size());
    // Relies on the first source row also being the first entry of the loaded table.
    EXPECT_EQ(tables.GetRefFishs().begin()->second->AssetID, "Changed");
}

TEST(Packer, TheGameOpensTheArchiveWithThePasswordOfItsSettings) {
    const TemporaryFolder output;
    const std::string password = Settings::FromFile("content/settings.json").Text(CFileCompressor::kPasswordSetting);
    ASSERT_FALSE(password.empty());
    const int version = WriteTableArchive(ReadTables("content"), password, output.Path());
    // The archive is also written to the streaming folder, with its version as the file name.
    const Bytes archive = ReadSource(output.Path() / "streaming" / (std::to_string(version) + ".refs"));

    World world;
    // Load without a password takes it from the settings of the current world, so these must be in
    // place before the call. The reference lets the override below change those same settings.
    Settings& settings = world.Emplace<Settings>(Settings::FromFile("content/settings.json"));
    EXPECT_TRUE(CReferenceManager().Load(archive));
    settings.Override(CFileCompressor::kPasswordSetting, "another!");
    // The archive is the same as above; only the setting differs, so the failure comes from the
    // password.
    EXPECT_FALSE(CReferenceManager().Load(archive));
}

}  // namespace
}  // namespace packer
