/*
 * Stores downloaded files by name in one folder. Every method that takes a name goes through
 * CachePath, which refuses names that could lead elsewhere.
 */
#include "assets/download/WWWCache.h"

#include "base/files/Files.h"
#include "base/text/Text.h"

std::optional<std::filesystem::path> WWWCache::CachePath(std::string_view fileName) const {
    if (!IsPlainFileName(fileName)) return std::nullopt;
    // "Icon.PNG" and "icon.png" therefore share one file.
    return m_folder / ToLower(fileName);
}

bool WWWCache::SaveCache(std::string_view fileName, ByteView bytes, bool isOverlap) {
    const auto path = CachePath(fileName);
    if (!path) return false;
    // Counts as success although nothing is written, because a file of that name is already there.
    if (!isOverlap && IsExistFile(fileName)) return true;
    // WriteFileSafely returns an error code, which is false on success, hence the negation.
    return !WriteFileSafely(*path, bytes);
}

std::optional<Bytes> WWWCache::LoadCache(std::string_view fileName) const {
    const auto path = CachePath(fileName);
    return path ? ReadFile(*path) : std::nullopt;
}

bool WWWCache::IsExistFile(std::string_view fileName) const {
    const auto path = CachePath(fileName);
    std::error_code ignored;
    return path && std::filesystem::is_regular_file(*path, ignored);
}

void WWWCache::ClearCacheFiles() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, ignored)) {
        // Only files directly in the folder are removed; subfolders stay.
        if (entry.is_regular_file(ignored)) std::filesystem::remove(entry.path(), ignored);
    }
}
