/*
 * Serves assets from a directory tree, reading by relative name and listing what is there.
 */
#include "engine/content/FolderSource.h"

#include <algorithm>

#include "base/files/Files.h"

std::optional<Bytes> FolderSource::Read(std::string_view name) const {
    return StaysInsideFolder(name) ? ReadFile(m_folder / name) : std::nullopt;
}

std::vector<std::string> FolderSource::List() const {
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder, missing)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(m_folder).generic_string());
    }
    // Directory iteration has no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}
