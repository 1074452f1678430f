#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Terms with their texts in each language.
struct TermTable {
    /// Reads a comma-separated table. The header is `Key`, optionally `Type` and `Desc`, then the languages.
    /// A text that is no such table gives a table without languages.
    static TermTable FromCsv(std::string_view text);

    /// Empty when the term has no text in that language.
    std::string_view Find(std::string_view term, std::string_view language) const;

    std::vector<std::string> languages;
    /// One text for each language.
    std::map<std::string, std::vector<std::string>, std::less<>> terms;
};
