/*
 * Reads a CSV source into a header and rows that remember their line, and quotes single cells for
 * writing. CsvFile::Read splits the content into lines and feeds them to a RowReader, whose
 * callbacks gather cells in m_row and move each finished row to rows. Finish comes after the last
 * line, and the row widths are compared with the header once the whole file has parsed.
 */
#include "tools/packer/CsvFile.h"

#include <utility>

#include <csv.h>
#include <fmt/format.h>

#include "base/text/Text.h"
#include "tools/packer/PackError.h"
#include "tools/packer/PackFiles.h"

namespace packer {

namespace {

/// It is fed a line at a time, so that each row knows where it began.
class RowReader {
public:
    RowReader() { csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI); }
    ~RowReader() { csv_free(&m_parser); }

    bool Feed(std::string_view line) {
        ++lineNumber;
        // Split takes the newline off, so it is put back: it ends the row, or stays in the text of
        // a quoted cell that runs over several lines.
        const std::string text = std::string(line) + '\n';
        return csv_parse(&m_parser, text.data(), text.size(), OnCell, OnRowEnd, this) == text.size();
    }
    bool Finish() { return csv_fini(&m_parser, OnCell, OnRowEnd, this) == CSV_SUCCESS; }

    int lineNumber = 0;
    std::vector<CsvRow> rows;

private:
    static void OnCell(void* text, size_t size, void* self) {
        auto& reader = *static_cast<RowReader*>(self);
        // The line is noted when the first cell ends, so a later cell that spans lines does not
        // move it.
        if (reader.m_row.cells.empty()) reader.m_row.line = reader.lineNumber;
        reader.m_row.cells.emplace_back(std::string_view(static_cast<const char*>(text), size));
    }
    static void OnRowEnd(int, void* self) {
        auto& reader = *static_cast<RowReader*>(self);
        reader.rows.push_back(std::exchange(reader.m_row, {}));
    }

    csv_parser m_parser;
    CsvRow m_row;
};

}  // namespace

CsvFile CsvFile::Read(const std::filesystem::path& path) {
    const Bytes content = ReadSource(path);
    RowReader reader;
    for (const std::string_view line : Split(AsText(content), "\n")) {
        if (!reader.Feed(line)) throw PackError(path, reader.lineNumber, "a quotation mark is out of place");
    }
    if (!reader.Finish()) throw PackError(path, reader.lineNumber, "a quoted cell does not end");
    if (reader.rows.empty()) throw PackError(path, 1, "the header row is missing");

    CsvFile file{path, reader.rows.front().cells, {reader.rows.begin() + 1, reader.rows.end()}};
    for (const CsvRow& row : file.rows) {
        if (row.cells.size() != file.header.size()) {
            throw PackError(path, row.line,
                            fmt::format("{} cells under a header of {}", row.cells.size(), file.header.size()));
        }
    }
    return file;
}

// The cell a "b" is written as "a ""b""".
std::string CsvFile::Quote(std::string_view cell) { return '"' + ReplaceAll(cell, "\"", "\"\"") + '"'; }

}  // namespace packer
