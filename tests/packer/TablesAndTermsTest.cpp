#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/TemporaryFolder.h"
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

/// Packs a source folder that holds one file, and gives the complaint.
std::string FaultOf(const std::string& file, const std::string& text) {
    const TemporaryFolder source, output;
    WriteIfChanged(source.Path() / file, AsBytes(text));
    try {
        const TermOutput terms = PackTerms(source.Path(), output.Path());
        const TableSources tables = ReadTables(source.Path());
        CheckRowReferences(tables);
        CheckAssetReferences(tables, {"Rod"});
        CheckTermReferences(tables, terms.keys);
    } catch (const PackError& error) {
        return error.what();
    }
    return {};
}

TEST(Packer, RejectsFaultsWithFileAndLine) {
    const std::string rods = "ID,AssetID,Name,EuipLevelUpGroupID,MapID\n";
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
    };
    for (const auto& [file, text, complaint] : cases) {
        EXPECT_THAT(FaultOf(file, text), testing::HasSubstr(file + complaint));
    }
}

TEST(Packer, TheSampleTablesLoadAndAChangeGivesANewVersion) {
    const TemporaryFolder output;
    TableSources sources = ReadTables("content");
    CheckRowReferences(sources);
    CheckTermReferences(sources, PackTerms("content", output.Path()).keys);
    const int version = WriteTableArchive(sources, kPassword, output.Path());
    EXPECT_EQ(WriteTableArchive(sources, kPassword, output.Path()), version);

    sources.at("RefFish").rows.front().cells.at(1) = "Changed";
    EXPECT_NE(WriteTableArchive(sources, kPassword, output.Path()), version);
    const auto archives = ListFiles(output.Path() / "server", ".refs");
    ASSERT_EQ(archives.size(), 1u);

    CReferenceManager tables;
    ASSERT_TRUE(tables.Load(ReadSource(archives.front()), kPassword));
    EXPECT_EQ(tables.GetRefFishs().size(), sources.at("RefFish").rows.size());
    EXPECT_EQ(tables.GetRefFishs().begin()->second->AssetID, "Changed");
}

}  // namespace
}  // namespace packer
