/*
 * Checks that what the tables name exists: rows of other tables, terms, assets and bundles. The
 * constant lists below say which columns are checked, and ForEachCell walks each of them for the
 * public checks, which throw on the first bad cell with its file and line. The cells must have
 * passed ReadTables, since columns are found by header name and ids are read without a test for
 * failure.
 */
#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "base/text/Text.h"
#include "refdata/tables/Cells.h"
#include "refdata/tables/TableSchema.h"
#include "tools/packer/PackError.h"
#include "tools/packer/TableStep.h"

namespace packer {

namespace {

struct Column {
    std::string_view table;
    std::string_view name;
};

// The ids in `column` must occur in the key column of `target`, which the schema of that table
// names.
struct RowReference {
    Column column;
    std::string_view target;
};

// Names are matched letter for letter with the headers and the schemas, so a spelling cannot be
// changed here alone. A new entry needs an integer column and a target that TableSchema knows. A
// column may have several targets, as RefLicense's MapID has, and must then satisfy each of them.
constexpr RowReference kRowReferences[] = {
    {{"RefFish", "MapID"}, "RefMap"},
    {{"RefFish", "LevelUpGroupID"}, "RefLureLevel"},
    {{"RefLureFail", "MapID"}, "RefMap"},
    {{"RefMapPlaceGroup", "ID"}, "RefMap"},
    {{"RefMapPlaceGroup", "PlaceID"}, "RefPlace"},
    {{"RefGuaranteedFishGroup", "FishID"}, "RefFish"},
    {{"RefEquip", "MapID"}, "RefMap"},
    {{"RefEquip", "EuipLevelUpGroupID"}, "RefEquipLevelUpGroup"},
    {{"RefFixedEquip", "EquipID"}, "RefEquip"},
    {{"RefAddOnDrawCostGroup", "AddOnID"}, "RefAddOn"},
    {{"RefLicense", "MapID"}, "RefMap"},
    {{"RefLicense", "MapID"}, "RefLicenseLevelUpGroup"},
    {{"RefShopProduct", "SectionID"}, "RefShopSection"},
    {{"RefPack", "EquipGroupID"}, "RefPackEquipGroup"},
    {{"RefPack", "CoinGroupID"}, "RefPackCoinGroup"},
    {{"RefPack", "GoldbarGroupID"}, "RefPackGoldbarGroup"},
    {{"RefPack", "BooserGroupID"}, "RefPackBoosterGroup"},
    {{"RefPackVariationGroup", "PackID"}, "RefPack"},
    {{"RefRushSeason", "GoalFishRotationID"}, "RefRushFishRotation"},
    {{"RefRushFishRotation", "GoalFishID"}, "RefFish"},
    {{"RefRushSeason", "RewardGroupID"}, "RefRushReward"},
    {{"RefMastersSeason", "RewardGroupID"}, "RefMastersReward"},
};

// Each cell here must be the key of a term. An empty cell fails too, because PackTerms lets no
// empty key in.
constexpr Column kTermColumns[] = {
    {"RefFish", "Name"},
    {"RefMap", "Name"},
    {"RefEquip", "Name"},
    {"RefAddOn", "AddOnDescription"},
    {"RefBoosterItem", "Name"},
    {"RefBoosterItem", "Description"},
    {"RefBattleRank", "RankName"},
    {"RefLoadingTip", "LoadingTipName"},
    {"RefPushInfo", "PushMsgTitleKey"},
    {"RefPushInfo", "PushMsgKey"},
    {"RefShopSection", "SectionName"},
    {"RefShopProduct", "ItemName"},
    {"RefPack", "PackName"},
    {"RefMastersSeason", "SeasonName"},
};

constexpr Column kAssetColumns[] = {
    {"RefFish", "AssetID"},  {"RefMap", "AssetID"},     {"RefPlace", "PlaceAssetID"},
    {"RefEquip", "AssetID"}, {"RefLicense", "AssetID"}, {"RefPack", "AssetID"},
};

/// Fish and places are swapped in and out one bundle at a time, so each is alone in a bundle named after it.
constexpr Column kOwnBundleColumns[] = {{"RefFish", "AssetID"}, {"RefPlace", "PlaceAssetID"}};

/// Calls `visit(file, line, cell)` down a column; a table without a source has no cells.
template <class Visitor>
void ForEachCell(const TableSources& tables, Column column, Visitor visit) {
    // A string_view can be looked up without building a string because TableSources compares with
    // std::less<>.
    const auto found = tables.find(column.table);
    if (found == tables.end()) return;
    const CsvFile& file = found->second;
    // An unknown column gives an index one past the last cell, so `at` throws std::out_of_range
    // instead of reading beyond the row.
    const auto index = std::find(file.header.begin(), file.header.end(), column.name) - file.header.begin();
    for (const CsvRow& row : file.rows) visit(file, row.line, row.cells.at(index));
}

void CheckNames(const TableSources& tables, std::span<const Column> columns, const std::set<std::string>& names,
                std::string_view kind) {
    for (const Column& column : columns) {
        ForEachCell(tables, column, [&](const CsvFile& file, int line, const std::string& cell) {
            if (names.contains(cell)) return;
            throw PackError(file.path, line, fmt::format("{}: there is no {} \"{}\"", column.name, kind, cell));
        });
    }
}

}  // namespace

void CheckRowReferences(const TableSources& tables) {
    for (const RowReference& reference : kRowReferences) {
        // An id of 0 names no row.
        std::set<int32_t> keys = {0};
        // A key that repeats, as in a table of groups, goes into the set once. If the target table
        // has no source, only 0 is left in the set, and any other id in the referring column is a
        // fault.
        ForEachCell(tables, {reference.target, TableSchema::Find(reference.target)->keyColumn},
                    [&](const CsvFile&, int, const std::string& cell) { keys.insert(*ReadCell<int32_t>(cell)); });
        ForEachCell(tables, reference.column, [&](const CsvFile& file, int line, const std::string& cell) {
            // With rows 1 and 2 in RefMap the set is {0, 1, 2}: a fish with MapID 0 or 2 passes,
            // and one with MapID 3 throws "MapID: RefMap has no row 3".
            if (keys.contains(*ReadCell<int32_t>(cell))) return;
            throw PackError(file.path, line,
                            fmt::format("{}: {} has no row {}", reference.column.name, reference.target, cell));
        });
    }
    CheckTableRules(tables);
}

void CheckTermReferences(const TableSources& tables, const std::set<std::string>& terms) {
    CheckNames(tables, kTermColumns, terms, "term");
}

void CheckAssetReferences(const TableSources& tables, const std::set<std::string>& assets) {
    CheckNames(tables, kAssetColumns, assets, "asset");
}

void CheckOwnBundles(const TableSources& tables, const std::map<std::string, PackedBundles::Asset>& assets) {
    // The pictures are gathered before any cell is looked at, because a bundle's texture may come
    // anywhere in the map, before or after the object that shares the bundle.
    std::set<std::string> bundlesWithPictures;
    for (const auto& [name, asset] : assets) {
        if (asset.kind == BundleEntryKind::Texture) bundlesWithPictures.insert(asset.bundle);
    }
    for (const Column& column : kOwnBundleColumns) {
        ForEachCell(tables, column, [&](const CsvFile& file, int line, const std::string& cell) {
            const auto asset = assets.find(cell);
            // The asset is looked up by the cell as written, but its bundle is compared in lower
            // case: "Carp" must be an Object in the bundle "carp", and a single texture in "carp"
            // rules it out. The test against end() has to stay first, since the others read the
            // asset.
            const bool isOwn = asset != assets.end() && asset->second.kind == BundleEntryKind::Object &&
                               asset->second.bundle == ToLower(cell) &&
                               !bundlesWithPictures.contains(asset->second.bundle);
            if (isOwn) return;
            throw PackError(file.path, line,
                            fmt::format("{}: \"{}\" must be the object of its own bundle {}, which holds no pictures",
                                        column.name, cell, ToLower(cell)));
        });
    }
}

}  // namespace packer
