#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace packer {

struct TermOutput {
    /// The localisation zip's name in `server/`.
    std::string fileName;
    std::set<std::string> keys;
};

/// Merges `terms/*.csv` into the built-in `resources/Terms.csv` and the zip that the sandbox serves.
TermOutput PackTerms(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace packer
