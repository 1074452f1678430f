#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "tools/packer/CsvFile.h"

namespace packer {

/// The table sources by name, such as "RefFish". Their headers are the tables' columns.
using TableSources = std::map<std::string, CsvFile, std::less<>>;

/// Reads `tables/*.csv`. Throws `PackError` on an unknown table, a wrong header, a bad cell or a duplicate key.
TableSources ReadTables(const std::filesystem::path& source);

/// Writes `<version>.refs` to `server/` and to `streaming/`, and gives the version.
int WriteTableArchive(const TableSources& tables, const std::string& password, const std::filesystem::path& output);

// These throw `PackError` on a cell that names something that does not exist.
void CheckRowReferences(const TableSources& tables);
void CheckTermReferences(const TableSources& tables, const std::set<std::string>& terms);
void CheckAssetReferences(const TableSources& tables, const std::set<std::string>& assets);

}  // namespace packer
