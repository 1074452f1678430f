/*
 * Loads the table sources and packs them into the versioned archive. ReadTables takes each file
 * through its header, its cells and its levels, in that order, because each check relies on the
 * one before. WriteTableArchive then joins the rows of each table into one text, derives the
 * version from those texts and the password, and stores the same entries in both output folders.
 */
#include "tools/packer/TableStep.h"

#include <fmt/format.h>

#include "net/files/Zip.h"
#include "refdata/tables/Cells.h"
#include "refdata/tables/TableSchema.h"
#include "tools/packer/PackError.h"
#include "tools/packer/PackFiles.h"

namespace packer {

namespace {

void CheckHeader(const CsvFile& file, const TableSchema& schema) {
    std::vector<std::string> names;
    for (const ColumnSchema& column : schema.columns) names.emplace_back(column.name);
    // Names, order and number must all agree, since CheckRows pairs cells with schema columns by
    // position.
    if (file.header != names)
        throw PackError(file.path, 1, fmt::format("the header must be {}", fmt::join(names, ",")));
}

/// The archive has no escapes, and a "#" at the end of a row would run into the separator.
bool FitsArchive(std::string_view cell) {
    return cell.find(TableSchema::kCellSeparator) == cell.npos && cell.find(TableSchema::kRowSeparator) == cell.npos &&
           !cell.ends_with('#');
}

void CheckRows(const CsvFile& file, const TableSchema& schema) {
    std::set<std::string> keys;
    for (const auto& [line, cells] : file.rows) {
        for (size_t i = 0; i < cells.size(); ++i) {
            const ColumnSchema& column = schema.columns[i];
            if (!FitsArchive(cells[i]) || !column.Accepts(cells[i])) {
                throw PackError(file.path, line, fmt::format("{} cannot be \"{}\"", column.name, cells[i]));
            }
            if (schema.shape != TableShape::Unique || column.name != schema.keyColumn) continue;
            // Integer keys are compared by value, so two spellings of one number that ReadCell
            // takes are still duplicates. The read cannot come before Accepts has passed the cell.
            const auto key = column.type == ColumnType::Text ? cells[i] : std::to_string(*ReadCell<int32_t>(cells[i]));
            if (!keys.insert(key).second) throw PackError(file.path, line, "duplicate key " + key);
        }
    }
}

std::string ArchiveText(const CsvFile& file) {
    std::vector<std::string> rows;
    for (const CsvRow& row : file.rows)
        rows.push_back(fmt::to_string(fmt::join(row.cells, TableSchema::kCellSeparator)));
    return fmt::to_string(fmt::join(rows, TableSchema::kRowSeparator));
}

}  // namespace

TableSources ReadTables(const std::filesystem::path& source) {
    TableSources tables;
    for (const auto& path : ListFiles(source / "tables", ".csv")) {
        const std::string name = path.stem().string();
        const TableSchema* schema = TableSchema::Find(name);
        if (!schema) throw PackError(path, 1, "there is no table " + name);
        CsvFile file = CsvFile::Read(path);
        CheckHeader(file, *schema);
        CheckRows(file, *schema);
        CheckLevels(file, *schema);
        // ListFiles looks at any depth and only the stem names the table, so files in two
        // subfolders can claim the same one.
        if (!tables.emplace(name, std::move(file)).second) throw PackError(path, 1, "a second source of " + name);
    }
    return tables;
}

int WriteTableArchive(const TableSources& tables, const std::string& password, const std::filesystem::path& output) {
    std::vector<ZipEntry> entries;
    // The password counts towards the version. Otherwise a new password with unchanged tables
    // would keep the old name, and the exists check below would keep the archive made with the old
    // password.
    std::string everything = password;
    // The map is ordered by name, so equal tables give equal text and the same version.
    for (const auto& [name, file] : tables) {
        // An empty text would be read as one row with an empty cell.
        if (file.rows.empty()) continue;
        const std::string text = ArchiveText(file);
        entries.push_back({name + ".ref", ToBytes(text)});
        everything += name + text;
    }

    const int version = ContentVersion(AsBytes(everything));
    for (const char* folder : {"server", "streaming"}) {
        const auto archive = output / folder / fmt::format("{}.refs", version);
        // The cipher salts every archive anew, so the name alone tells that this one is current.
        if (!std::filesystem::exists(archive)) WriteIfChanged(archive, WriteZip(entries, password));
        RemoveOtherVersions(archive);
    }
    return version;
}

}  // namespace packer
