/*
 * Holds the rules that span several rows or tables and that a simple id lookup cannot express.
 * CheckLevels runs on each file while ReadTables reads it; CheckTableRules runs at the end of
 * CheckRowReferences, when all tables are loaded. A rule is skipped when a table it needs has no
 * source, and the first fault is thrown with its file and line.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "refdata/tables/Cells.h"
#include "refdata/tables/TableSchema.h"
#include "tools/packer/PackError.h"
#include "tools/packer/TableStep.h"

namespace packer {

namespace {

constexpr std::string_view kLevelColumn = "Level";
/// Tables that choose one row by the player's highest map, so that each group needs a row for every map.
constexpr std::string_view kVariationGroups[] = {"RefPackVariationGroup", "RefCoinVariationGroup",
                                                 "RefGoldbarVariationGroup"};

// Gives the header's size when there is no such column; CheckLevels relies on that to tell tables
// without levels.
size_t IndexOf(const CsvFile& file, std::string_view column) {
    return static_cast<size_t>(std::ranges::find(file.header, column) - file.header.begin());
}

// The cell must already be known to hold an integer, since a failed read is not tested for here.
int32_t NumberAt(const CsvRow& row, size_t index) { return *ReadCell<int32_t>(row.cells.at(index)); }

// The pointer leads into `tables` and is null when the table has no source, which the rules below
// take as nothing to check.
const CsvFile* Find(const TableSources& tables, std::string_view name) {
    const auto found = tables.find(name);
    return found == tables.end() ? nullptr : &found->second;
}

void CheckVariationGroups(const TableSources& tables) {
    const CsvFile* maps = Find(tables, "RefMap");
    if (!maps) return;
    for (const std::string_view name : kVariationGroups) {
        const CsvFile* groups = Find(tables, name);
        if (!groups) continue;
        // The first line of each group, and the maps that it has rows for.
        struct Group {
            int firstLine = 0;
            std::set<int32_t> mapIds;
        };
        std::map<int32_t, Group> seen;
        for (const CsvRow& row : groups->rows) {
            // try_emplace keeps the group that is already there, so firstLine stays that of the
            // group's first row while later rows only add their maps.
            Group& group = seen.try_emplace(NumberAt(row, IndexOf(*groups, "GroupID")), Group{row.line}).first->second;
            group.mapIds.insert(NumberAt(row, IndexOf(*groups, "MapID")));
        }
        for (const auto& [id, group] : seen) {
            for (const CsvRow& map : maps->rows) {
                const int32_t mapId = NumberAt(map, IndexOf(*maps, "ID"));
                // With maps 1, 2 and 3, a group 5 that has rows for 1 and 3 throws "group 5 has no
                // row for map 2". The fault is placed at the group's first line, as the missing
                // row has none.
                if (group.mapIds.contains(mapId)) continue;
                throw PackError(groups->path, group.firstLine,
                                fmt::format("group {} has no row for map {}", id, mapId));
            }
        }
    }
}

/// The client finds a licence's levels by its map, the server by its group: the two must agree.
void CheckLicenceGroups(const TableSources& tables) {
    const CsvFile* licences = Find(tables, "RefLicense");
    if (!licences) return;
    for (const CsvRow& row : licences->rows) {
        // CheckRowReferences looks for the MapID, not the group id, in RefLicenseLevelUpGroup.
        // This equality carries that result over to the group id, so a licence of map 4 must have
        // group 4.
        if (NumberAt(row, IndexOf(*licences, "LicenseLevelUpGroupID")) == NumberAt(row, IndexOf(*licences, "MapID")))
            continue;
        throw PackError(licences->path, row.line, "LicenseLevelUpGroupID: a licence's level group is its map's id");
    }
}

/// A masters season names its goal fish in one cell, and its popup has room for six of them.
void CheckMastersGoalFish(const TableSources& tables) {
    constexpr size_t kMostGoalFish = 6;
    const CsvFile* seasons = Find(tables, "RefMastersSeason");
    const CsvFile* fish = Find(tables, "RefFish");
    if (!seasons || !fish) return;
    std::set<int32_t> fishIds;
    for (const CsvRow& row : fish->rows) fishIds.insert(NumberAt(row, IndexOf(*fish, "FishID")));
    for (const CsvRow& row : seasons->rows) {
        const std::string& cell = row.cells.at(IndexOf(*seasons, "GoalFishID"));
        size_t count = 0;
        // The bound is <= so that the empty piece after a trailing comma is tested as well, and an
        // empty cell is still read once. For "3,8" the pieces start at 0 and 2, then start becomes
        // 4, past the size of 3, and the count is 2. A fish that is named twice counts twice.
        for (size_t start = 0; start <= cell.size();) {
            // Without a further comma find gives npos, and the minimum turns that into the end of
            // the cell.
            const size_t end = std::min(cell.find(',', start), cell.size());
            const auto id = ReadCell<int32_t>(cell.substr(start, end - start));
            if (!id || !fishIds.contains(*id)) {
                throw PackError(seasons->path, row.line,
                                fmt::format("GoalFishID: \"{}\" is not a list of fish ids", cell));
            }
            ++count;
            start = end + 1;
        }
        if (count > kMostGoalFish) {
            throw PackError(seasons->path, row.line,
                            fmt::format("GoalFishID: {} goal fish, and a season has at most {}", count, kMostGoalFish));
        }
    }
}

/// Without the number of tutorial steps the game takes the tutorial for finished before it starts, and says nothing.
void CheckTutorialSteps(const TableSources& tables) {
    const CsvFile* common = Find(tables, "RefCommonConfig");
    if (!common) return;
    const size_t name = IndexOf(*common, "Name");
    const size_t value = IndexOf(*common, "Value");
    const auto row = std::ranges::find_if(common->rows, [&](const CsvRow& each) {
        return name < each.cells.size() && each.cells[name] == "EndTutorialStep";
    });
    if (row == common->rows.end())
        throw PackError(common->path, 1, "EndTutorialStep: the tutorial's number of steps is missing");
    const std::string cell = value < row->cells.size() ? row->cells[value] : std::string();
    const auto steps = ReadCell<int32_t>(cell);
    // A value of 0 is refused like text that is no number, so the count that reaches the game is
    // at least 1.
    if (!steps || *steps < 1)
        throw PackError(common->path, row->line, fmt::format("EndTutorialStep: \"{}\" is not a number of steps", cell));
}

}  // namespace

void CheckLevels(const CsvFile& file, const TableSchema& schema) {
    const size_t level = IndexOf(file, kLevelColumn);
    if (level == file.header.size()) return;
    const size_t key = IndexOf(file, schema.keyColumn);
    // When the level is itself the key, the table is one run of levels, counted under the single
    // entry 0. Otherwise each key value has a run of its own, and the rows of different groups may
    // be mixed.
    const bool isWholeTable = key == level;
    std::map<int32_t, int32_t> lastLevels;
    for (const CsvRow& row : file.rows) {
        int32_t& last = lastLevels[isWholeTable ? 0 : NumberAt(row, key)];
        // A new entry starts at 0, so the first level must be 1. Levels 1 and 3 in one group throw
        // "Level: 3 follows 1". The order of rows counts: 2 before 1 fails at once.
        if (NumberAt(row, level) != last + 1) {
            throw PackError(
                file.path, row.line,
                fmt::format("Level: {} follows {}; levels run from 1 without gaps", row.cells.at(level), last));
        }
        ++last;
    }
}

void CheckTableRules(const TableSources& tables) {
    CheckVariationGroups(tables);
    CheckLicenceGroups(tables);
    CheckMastersGoalFish(tables);
    CheckTutorialSteps(tables);
}

}  // namespace packer
