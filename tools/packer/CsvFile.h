#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace packer {

struct CsvRow {
    int line = 0;
    std::vector<std::string> cells;
};

/// A CSV source with a header row. Blank lines are skipped.
struct CsvFile {
    /// Throws `PackError` on bad quoting, and on a row that has not as many cells as the header.
    static CsvFile Read(const std::filesystem::path& path);
    /// A cell as it is written in a file.
    static std::string Quote(std::string_view cell);

    std::filesystem::path path;
    std::vector<std::string> header;
    std::vector<CsvRow> rows;
};

}  // namespace packer
