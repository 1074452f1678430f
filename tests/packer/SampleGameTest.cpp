/*
 * Packs the sample content once into a temporary folder and checks both its tables and the
 * bundles, pages and pictures that come out. The PackedSample fixture shares that output and the
 * opened bundles between its tests, while each test reads the source tables afresh. Checks look up
 * cells by column name with NumberAt and TextAt, then follow asset names from table rows into the
 * bundles. The first test stands apart: it feeds CheckOwnBundles small tables made by hand. The
 * last one packs again into the shared folder, so it relies on the same content giving the same
 * output.
 */
#include <gmock/gmock.h>

#include "assets/bundles/BundleArchive.h"
#include "base/files/TemporaryFolder.h"
#include "base/text/Text.h"
#include "engine/render/Image.h"
#include "refdata/tables/Cells.h"
#include "tools/packer/PackError.h"
#include "tools/packer/PackFiles.h"
#include "tools/packer/Packer.h"
#include "tools/packer/TableStep.h"

namespace packer {
namespace {

using enum BundleEntryKind;

// A column that the header lacks gives an index one past the last column, which at() refuses with
// an exception for a row as long as the header.
int NumberAt(const CsvFile& file, const CsvRow& row, std::string_view column) {
    return *ReadCell<int32_t>(row.cells.at(std::ranges::find(file.header, column) - file.header.begin()));
}
const std::string& TextAt(const CsvFile& file, const CsvRow& row, std::string_view column) {
    return row.cells.at(std::ranges::find(file.header, column) - file.header.begin());
}

/// The landing effects come in three sizes: small, middle (categories 2 and 3) and large (4 and 5).
int SizeClass(int category) {
    // Categories outside 2 to 5 count as small, so the result is always 0, 1 or 2.
    if (category < 2 || category > 5) return 0;
    return category <= 3 ? 1 : 2;
}

// The bundle's name must be the asset's name in lower case, the asset must be an Object, and no
// picture may lie in the same bundle.
TEST(SampleGame, EachFishAndPlaceIsTheObjectOfABundleOfItsOwn) {
    const TableSources tables{
        {"RefFish", {"RefFish.csv", {"FishID", "AssetID"}, {{2, {"1", "Bass"}}}}},
    };
    // A null complaint marks the sound case. The others have the wrong bundle, the wrong kind, and
    // a picture beside the object.
    const std::pair<std::map<std::string, PackedBundles::Asset>, const char*> cases[] = {
        {{{"Bass", {"bass", Object}}}, nullptr},
        {{{"Bass", {"fish", Object}}}, "RefFish.csv:2: AssetID"},
        {{{"Bass", {"bass", Texture}}}, "RefFish.csv:2: AssetID"},
        {{{"Bass", {"bass", Object}}, {"Bass_Icon", {"bass", Texture}}}, "own bundle bass, which holds no pictures"},
    };
    for (const auto& [assets, complaint] : cases) {
        if (!complaint) {
            EXPECT_NO_THROW(CheckOwnBundles(tables, assets));
        } else {
            // The inner catch checks the text and throws the error on, so that EXPECT_THROW can
            // still see its type.
            EXPECT_THROW(
                try { CheckOwnBundles(tables, assets); } catch (const PackError& error) {
                    EXPECT_THAT(error.what(), testing::HasSubstr(complaint));
                    throw;
                },
                PackError);
        }
    }
}

/// The sample content packed whole, as the build packs it.
class PackedSample : public testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, so the whole content is
    // packed once and not for each test.
    static void SetUpTestSuite() {
        output = new TemporaryFolder;
        Pack("content", output->Path());
        for (const auto& path : ListFiles(output->Path() / "server" / "bundles", ".bundle")) {
            // Bundles are kept under their file name without extension. value() throws when one
            // cannot be opened, which stops the suite's preparation there.
            bundles.emplace(path.stem().string(), BundleArchive::Open(ReadSource(path)).value());
        }
    }
    static void TearDownTestSuite() { delete output; }

    /// The text of the object that bears the asset's name in the asset's own bundle.
    static std::string ObjectOf(const std::string& asset) {
        // The bundle is found by the lower-case name, but the entry inside it by the name as the
        // table writes it. A missing bundle or entry gives an empty text, which then fails the
        // caller's check for a substring.
        const auto bundle = bundles.find(ToLower(asset));
        if (bundle == bundles.end()) return {};
        const BundleArchive::Entry* entry = bundle->second.Find(asset, Object);
        return entry ? std::string(AsText(bundle->second.Read(entry->path).value())) : std::string();
    }

    static inline TemporaryFolder* output = nullptr;
    static inline std::map<std::string, BundleArchive> bundles;
    // Read from the sources and not from the packed output. GoogleTest makes a new fixture for
    // each test, so this is read each time.
    const TableSources tables = ReadTables("content");
};

TEST_F(PackedSample, HasThreeMapsWithTwoPlacesAndAFullSetOfFish) {
    const CsvFile& maps = tables.at("RefMap");
    const CsvFile& places = tables.at("RefMapPlaceGroup");
    const CsvFile& fish = tables.at("RefFish");
    ASSERT_EQ(maps.rows.size(), 3u);
    for (const CsvRow& map : maps.rows) {
        const int id = NumberAt(maps, map, "ID");
        EXPECT_EQ(
            std::ranges::count_if(places.rows, [&](const CsvRow& row) { return NumberAt(places, row, "ID") == id; }), 2)
            << id;
        // Both sets take in the map's lures as well as its other fish, so a lure can supply a
        // grade or a size that the species lack.
        std::set<int> grades, sizeClasses;
        int lures = 0, species = 0;
        for (const CsvRow& row : fish.rows) {
            if (NumberAt(fish, row, "MapID") != id) continue;
            const bool isMapLure = NumberAt(fish, row, "LureType") == 1;
            // Adds 1 only for a lure of grade 1. Lures of higher grades count neither here nor as
            // species.
            lures += isMapLure && NumberAt(fish, row, "Grade") == 1;
            species += !isMapLure;
            grades.insert(NumberAt(fish, row, "Grade"));
            sizeClasses.insert(SizeClass(NumberAt(fish, row, "SizeCategory")));
        }
        EXPECT_EQ(lures, 1) << id;
        EXPECT_GE(species, 6) << id;
        EXPECT_EQ(grades, (std::set<int>{1, 2, 3, 4, 5})) << id;
        // SizeClass has three possible results, so three different ones mean that small, middle
        // and large all occur.
        EXPECT_EQ(sizeClasses.size(), 3u) << id;
    }
    for (const char* perMap : {"RefEquip", "RefLicense"}) {
        const CsvFile& table = tables.at(perMap);
        std::set<int> mapIds;
        for (const CsvRow& row : table.rows) mapIds.insert(NumberAt(table, row, "MapID"));
        // Comparing the whole set also rules out rows for a map other than these three, such as a
        // MapID of 0.
        EXPECT_EQ(mapIds, (std::set<int>{1, 2, 3})) << perMap;
    }
    EXPECT_EQ(tables.at("RefBoosterItem").rows.size(), 6u);
}

// Each page is its source's title and paragraphs in the one template; the texts and the template go as they are.
TEST_F(PackedSample, PagesArePutIntoTheirTemplateAndTextsServedAsTheyAre) {
    const std::filesystem::path pages = output->Path() / "server" / "pages";
    const std::string page(AsText(ReadSource(pages / "feedback.html")));
    EXPECT_THAT(page, testing::HasSubstr("<title>Tell us</title>"));
    EXPECT_THAT(page, testing::HasSubstr("<h1>Tell us</h1>\n<p>Thank you for playing."));
    // The end of one paragraph and the start of the next are checked together, which shows that
    // the source's paragraphs stay apart in the page.
    EXPECT_THAT(page, testing::HasSubstr("casts went.</p>\n<p>The local server takes no answers"));
    EXPECT_THAT(page, testing::HasSubstr("League Spartan"));
    EXPECT_EQ(ReadSource(pages / "terms-of-use.txt"), ReadSource("content/pages/terms-of-use.txt"));
    // The template and the page's source are only input for packing and must not be among the
    // files served.
    EXPECT_FALSE(std::filesystem::exists(pages / "page.template"));
    EXPECT_FALSE(std::filesystem::exists(pages / "feedback.page"));
}

TEST_F(PackedSample, PlacesCarryTheirMapAndFishAndRodsTheirScriptData) {
    // Each entry names a table, its column of asset names and what the first tag of the asset's
    // object must contain. For rods it is enough that there is an object.
    for (const auto& [table, column, carries] : {std::tuple{"RefPlace", "PlaceAssetID", R"(component="MapBase")"},
                                                 std::tuple{"RefFish", "AssetID", R"(component="AssetBundleEtcData")"},
                                                 std::tuple{"RefEquip", "AssetID", "<Object"}}) {
        const CsvFile& file = tables.at(table);
        for (const CsvRow& row : file.rows) {
            const std::string object = ObjectOf(TextAt(file, row, column));
            // Cutting at the first closing bracket limits the search to the opening tag, so a
            // match deeper in the object does not count.
            EXPECT_THAT(object.substr(0, object.find('>')), testing::HasSubstr(carries)) << TextAt(file, row, column);
        }
    }
}

// Bundled pictures are drawn while packing, so that no screen fills paths as it opens; what ships must be exactly what
// the drawing gives, and a bundle packed by an earlier version, which held the drawing itself, must not stay behind.
TEST_F(PackedSample, BundlesCarryPicturesDrawnExactlyAsTheirDrawings) {
    // Packing leaves the drawings in this folder, one folder per bundle, with the same names as
    // the shipped pictures but ending in .svg.
    const std::filesystem::path drawings = output->Path() / "staging/drawings";
    int pictures = 0;
    for (const auto& [name, archive] : bundles) {
        for (const BundleArchive::Entry& entry : archive.Entries()) {
            if (entry.kind != Texture) continue;
            ++pictures;
            EXPECT_TRUE(entry.path.ends_with(".png")) << name << "/" << entry.path;
            const std::optional<Image> shipped = Image::Decode(archive.Read(entry.path).value());
            const std::optional<Image> drawn = Image::Decode(ReadSource(drawings / name / (entry.name + ".svg")));
            // Stops the test here, since the lines below read both images.
            ASSERT_TRUE(shipped && drawn) << entry.name;
            // The sizes are compared as well, because equal pixels do not prove an equal shape: 2
            // by 8 and 4 by 4 both have 16.
            EXPECT_EQ(shipped->Size(), drawn->Size()) << entry.name;
            EXPECT_TRUE(std::ranges::equal(shipped->Pixels(), drawn->Pixels())) << entry.name;
        }
    }
    // Without a lower bound the loop above would also pass on bundles that hold no pictures at
    // all.
    EXPECT_GE(pictures, 27) << "every fish, rod, licence and map";

    // Puts a drawing where an earlier run would have left it, then packs into the same folder; the
    // second run has to clear it away.
    const std::filesystem::path earlier = output->Path() / "staging/bundles/icons_common/Map_Lake.svg";
    WriteIfChanged(earlier, ReadSource(drawings / "icons_common/Map_Lake.svg"));
    EXPECT_NO_THROW(Pack("content", output->Path()));
    EXPECT_FALSE(std::filesystem::exists(earlier));
}

}  // namespace
}  // namespace packer
