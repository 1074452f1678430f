/*
 * Finds, reads and writes the packer's files, and numbers content. A versioned file is named after
 * ContentVersion and stored through WriteIfChanged, and RemoveOtherVersions is called after that,
 * so the new version is in place before the older ones go.
 */
#include "tools/packer/PackFiles.h"

#include <algorithm>

#include "base/files/Files.h"
#include "tools/packer/PackError.h"

namespace packer {

namespace fs = std::filesystem;

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting keeps what is built from the list, and so its
    // version, the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

Bytes ReadSource(const fs::path& file) {
    auto content = ReadFile(file);
    if (!content) throw PackError(file, "cannot be read");
    return std::move(*content);
}

void WriteIfChanged(const fs::path& file, ByteView content) {
    if (const auto present = ReadFile(file); present && AsText(*present) == AsText(content)) return;
    if (const auto error = WriteFileSafely(file, content)) throw PackError(file, error.message());
}

void RemoveOtherVersions(const fs::path& file) {
    for (const fs::path& other : ListFiles(file.parent_path(), file.extension().string())) {
        // ListFiles also goes into subfolders, so the parent is compared to spare the files there.
        if (other.parent_path() == file.parent_path() && other != file) fs::remove(other);
    }
}

int ContentVersion(ByteView content) {
    constexpr uint64_t kFnvBasis = 14695981039346656037u;
    constexpr uint64_t kFnvPrime = 1099511628211u;
    constexpr uint64_t kVersions = 999'999'999;

    uint64_t hash = kFnvBasis;
    for (const uint8_t byte : content) hash = (hash ^ byte) * kFnvPrime;
    // The version runs from 1 to 999999999, which fits an int; empty content gives 42637092.
    return static_cast<int>(hash % kVersions) + 1;
}

}  // namespace packer
