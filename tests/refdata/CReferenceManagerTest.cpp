/*
 * Feeds small tables to CReferenceManager and pins down how their text becomes rows: `##` parts
 * rows, `;` parts cells, and a text cell that a row leaves out is absent, not empty. Load takes a
 * whole archive and answers false when it fails, while LoadTable takes one named table and throws
 * TableError on a bad cell. The last two tests fix what the manager still holds after a failed
 * load.
 */
#include <gtest/gtest.h>

#include "net/files/Zip.h"
#include "refdata/tables/CReferenceManager.h"

namespace {

const std::string kPassword = "secret";

// Keeps the entries in the order given, which the failed-load test relies on. The texts are C
// strings, so a table with zero bytes in it, like the UTF-16 one, goes to WriteZip directly.
Bytes Archive(std::initializer_list<std::pair<const char*, const char*>> texts) {
    std::vector<ZipEntry> entries;
    for (const auto& [name, text] : texts) entries.push_back({name, ToBytes(text)});
    return WriteZip(entries, kPassword);
}

TEST(ReferenceTables, LoadsRowsInFileOrder) {
    CReferenceManager tables;
    ASSERT_TRUE(tables.Load(Archive({{"folder/RefFish.ref", " +9 ; Pike ;##2;Bass#"},
                                     {"RefUnknown.ref", "x"},
                                     {"RefPackage.txt", "5;1;0;10;2;surplus##4;2##5;2;0;20;1"},
                                     {"RefShopSection.ref", "1;0;0;0;0;2026-03-04 05:06:07"}}),
                            kPassword));

    // The folder and the extension do not matter, and the unknown table is passed over. The id "
    // +9 " converts to 9, whereas a text cell keeps its spaces and a single `#`.
    EXPECT_EQ(tables.GetRefFishs().begin()->first, 9);
    EXPECT_EQ(tables.FindRefFish(9)->AssetID, " Pike ");
    EXPECT_FALSE(tables.FindRefFish(9)->Name.IsAbsent());
    EXPECT_TRUE(tables.FindRefFish(2)->Name.IsAbsent());
    EXPECT_EQ(tables.FindRefFish(2)->AssetID, "Bass#");
    EXPECT_EQ(tables.FindRefFish(3), nullptr);
    EXPECT_EQ(tables.GetRefPackages().begin()->first, 5);
    // Rows with the same first cell form one list: package 5 gets the first and third rows, so
    // at(1) is the one with 20. The extra cell "surplus" is ignored.
    EXPECT_EQ(tables.FindRefPackage(5)->at(1)->ItemAmount, 20);
    EXPECT_EQ(tables.FindRefShopSection(1)->SalesStart, DateTime(2026, 3, 4, 5, 6, 7));
}

TEST(ReferenceTables, DecodesTextsThatAreNotPlainAscii) {
    CReferenceManager tables;
    const Bytes utf16 = {0xFF, 0xFE, '2', 0, ';', 0, 0x3C, 0xAC};  // a byte-order mark, then "2;" and a syllable
    // The one byte that is not ASCII lies well past the text's first words.
    const std::string asset = std::string(40, 'a') + "\xEA\xB0\x80";
    // The leading byte-order mark must be dropped or the id would not convert. The literal is
    // split because a hex escape takes in every hex digit that follows, so "\xBF1" would read as
    // one escape.
    ASSERT_TRUE(tables.Load(WriteZip(std::vector<ZipEntry>{{"RefFish.ref", ToBytes("\xEF\xBB\xBF"
                                                                                   "1;" +
                                                                                   asset)},
                                                           {"RefMap.ref", utf16}},
                                     kPassword),
                            kPassword));
    EXPECT_EQ(tables.FindRefFish(1)->AssetID, asset);
    EXPECT_EQ(tables.FindRefMap(2)->AssetID, "\xEA\xB0\xBC");
}

/// Long texts hold a separator's character at every place within a word of the reader, and end the table.
TEST(ReferenceTables, ReadsLongTextsWithASeparatorsCharacterAnywhere) {
    std::string text;
    std::vector<std::string> assets;
    constexpr int kRows = 24;
    for (int id = 1; id <= kRows; ++id) {
        // Each asset is 24 characters long with its `#` at offset id - 1: row 3 is "aa#" and 21
        // times "b".
        assets.push_back(std::string(id - 1, 'a') + "#" + std::string(kRows - id, 'b'));
        text +=
            (id > 1 ? "##" : "") + std::to_string(id) + ";" + assets.back() + ";the name of fish " + std::to_string(id);
    }
    CReferenceManager tables;
    ASSERT_TRUE(tables.LoadTable("RefFish", text));
    ASSERT_EQ(tables.GetRefFishs().size(), size_t{kRows});
    for (int id = 1; id <= kRows; ++id) {
        EXPECT_EQ(tables.FindRefFish(id)->AssetID, assets[id - 1]);
        EXPECT_EQ(tables.FindRefFish(id)->Name, "the name of fish " + std::to_string(id));
    }
}

TEST(ReferenceTables, ThrowsOnCellsThatDoNotConvert) {
    CReferenceManager tables;
    // 2147483648 is one above the largest int32_t, and 256 and -1 lie outside a byte. "1##" ends
    // in an empty row that has no id, and "1###2" leaves a `#` in the second id.
    for (const char* text :
         {"", "1.0", "1,000", "0x1", "2147483648", "1;a;b;256", "1;a;b;-1", "1;a;b;", "1##", "1###2"}) {
        EXPECT_THROW(tables.LoadTable("RefFish", text), TableError) << text;
    }
    // "1##" starts with a good row, so an empty table here shows that a failed table leaves none
    // of its rows behind.
    EXPECT_TRUE(tables.GetRefFishs().empty());

    // The key of this table is a text, so the empty last row is valid: its key is "" and its value
    // is absent.
    ASSERT_TRUE(tables.LoadTable("RefCommonConfig", "a;1##"));
    EXPECT_TRUE(tables.FindRefCommonConfig("")->Value.IsAbsent());
}

TEST(ReferenceTables, AFailedLoadKeepsWhatCameBeforeItAndOldRowsStayValid) {
    CReferenceManager tables;
    ASSERT_TRUE(
        tables.Load(Archive({{"RefFish.ref", "1;Old"}, {"RefMap.ref", "1"}, {"RefPlace.ref", "1"}}), kPassword));
    const CRefFish* held = tables.FindRefFish(1);

    // The repeated id in RefMap stops the load there. RefFish, before it, is already replaced;
    // RefMap and RefPlace keep their old rows.
    EXPECT_FALSE(
        tables.Load(Archive({{"RefFish.ref", "2"}, {"RefMap.ref", "2##2"}, {"RefPlace.ref", "2"}}), kPassword));
    EXPECT_EQ(tables.FindRefFish(1), nullptr);
    EXPECT_NE(tables.FindRefFish(2), nullptr);
    EXPECT_NE(tables.FindRefMap(1), nullptr);
    EXPECT_NE(tables.FindRefPlace(1), nullptr);
    EXPECT_EQ(held->AssetID, "Old");
}

TEST(ReferenceTables, AnUnreadableArchiveChangesNothing) {
    CReferenceManager tables;
    const Bytes archive = Archive({{"RefFish.ref", "1"}});
    EXPECT_FALSE(tables.Load({}, kPassword));
    EXPECT_FALSE(tables.Load(archive, "wrong"));
    // A zip archive has its directory at the end, so half of one cannot be listed.
    EXPECT_FALSE(tables.Load(ByteView(archive).first(archive.size() / 2), kPassword));
    // Both entries name RefFish once folder and extension are dropped. Not even the first is
    // loaded, unlike a bad table, which lets earlier ones through.
    EXPECT_FALSE(tables.Load(Archive({{"RefFish.ref", "1"}, {"old/RefFish.txt", "2"}}), kPassword));
    EXPECT_TRUE(tables.GetRefFishs().empty());
}

}  // namespace
