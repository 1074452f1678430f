#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "tools/packer/BundleStep.h"
#include "tools/packer/CsvFile.h"

struct TableSchema;

namespace packer {

/// The table sources by name, such as "RefFish". Their headers are the tables' columns.
using TableSources = std::map<std::string, CsvFile, std::less<>>;

/// Reads `tables/*.csv`. Throws `PackError` on an unknown table, a wrong header, a bad cell or a duplicate key.
TableSources ReadTables(const std::filesystem::path& source);

/// Writes `<version>.refs` to `server/` and to `streaming/`, and gives the version.
int WriteTableArchive(const TableSources& tables, const std::string& password, const std::filesystem::path& output);

/// Throws `PackError` when the levels of a table, or of one of its groups, do not run 1, 2, 3 and so on.
void CheckLevels(const CsvFile& file, const TableSchema& schema);
/// Throws `PackError` when a variation group lacks a map, or a licence's level group is not its map's.
void CheckTableRules(const TableSources& tables);

// These throw `PackError` on a cell that names something that does not exist; the first also checks the table rules.
void CheckRowReferences(const TableSources& tables);
void CheckTermReferences(const TableSources& tables, const std::set<std::string>& terms);
void CheckAssetReferences(const TableSources& tables, const std::set<std::string>& assets);
/// Throws `PackError` unless each fish and each place is the object of a bundle of its own lower-cased name, and that
/// bundle holds no pictures.
void CheckOwnBundles(const TableSources& tables, const std::map<std::string, PackedBundles::Asset>& assets);

}  // namespace packer
