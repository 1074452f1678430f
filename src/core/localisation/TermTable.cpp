/*
 * Turns comma-separated text into a map from each term to its texts, and looks them up by term and
 * language. ReadRows splits the text, FromCsv fits each row to the header's width, and Find relies
 * on that width when it uses a language's position as an index.
 */
#include "core/localisation/TermTable.h"

#include <algorithm>

#include <csv.h>

namespace {

using Row = std::vector<std::string>;

std::vector<Row> ReadRows(std::string_view text) {
    // Cells go to the last row, and each row end opens another. The erase below drops rows left
    // without cells, so front() is valid on those that remain.
    std::vector<Row> rows(1);
    const auto onCell = [](void* cell, size_t size, void* target) {
        static_cast<std::vector<Row>*>(target)->back().emplace_back(size ? static_cast<char*>(cell) : "", size);
    };
    const auto onRowEnd = [](int, void* target) { static_cast<std::vector<Row>*>(target)->emplace_back(); };

    csv_parser parser;
    csv_init(&parser, 0);
    csv_parse(&parser, text.data(), text.size(), onCell, onRowEnd, &rows);
    // Hands over the last line when the text does not end with a newline.
    csv_fini(&parser, onCell, onRowEnd, &rows);
    csv_free(&parser);
    std::erase(rows, Row{});
    return rows;
}

bool IsLanguageColumn(const std::string& heading) {
    return heading != "Key" && heading != "Type" && heading != "Desc" && heading != "Description";
}

}  // namespace

TermTable TermTable::FromCsv(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first heading, which then would not equal
    // "Key".
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::vector<Row> rows = ReadRows(text);
    if (rows.empty() || rows.front().front() != "Key") return {};

    const Row& header = rows.front();
    // For the header Key,Type,Desc,English,Korean this is 3. Columns after the first language
    // count as languages whatever their heading.
    const auto firstLanguage = std::find_if(header.begin(), header.end(), IsLanguageColumn) - header.begin();
    TermTable table{.languages = {header.begin() + firstLanguage, header.end()}};
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        // Short rows gain empty texts and long ones lose the surplus. A repeated key takes the
        // later row's texts.
        row->resize(header.size());
        table.terms[row->front()].assign(row->begin() + firstLanguage, row->end());
    }
    return table;
}

std::string_view TermTable::Find(std::string_view term, std::string_view language) const {
    const auto texts = terms.find(term);
    const auto column = std::find(languages.begin(), languages.end(), language);
    if (texts == terms.end() || column == languages.end()) return {};
    return texts->second[column - languages.begin()];
}
