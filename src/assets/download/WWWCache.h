#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/Bytes.h"

/// The download queue's files, in a folder of the private cache. Names are lower-cased; a name that is not a plain
/// file name is never written or read, since the names come from addresses that the server picks.
class WWWCache {
public:
    explicit WWWCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// Writes by temporary name and rename; an existing file is replaced only with `isOverlap`. False when
    /// nothing could be written.
    bool SaveCache(std::string_view fileName, ByteView bytes, bool isOverlap);
    std::optional<Bytes> LoadCache(std::string_view fileName) const;
    bool IsExistFile(std::string_view fileName) const;
    /// Deletes every file of the folder.
    void ClearCacheFiles();
    /// Where the file of that name lies; none for a name that is not a plain file name.
    std::optional<std::filesystem::path> CachePath(std::string_view fileName) const;

private:
    std::filesystem::path m_folder;
};
