#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/Bytes.h"

/// The whole file, or nothing when it cannot be read.
std::optional<Bytes> ReadFile(const std::filesystem::path& path);
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

enum class FileAccess { Everyone, OwnerOnly };
/// `Flushed` waits until the content and its name are on the disk, for files whose loss a player would feel, such as
/// an identity or a purchase; a cache can do without.
enum class FileDurability { Ordinary, Flushed };

/// Writes under a temporary name and renames, so that a kill leaves the old file or the new one, never a mix.
/// Creates missing folders. The result converts to true on failure.
[[nodiscard]] std::error_code WriteFileSafely(const std::filesystem::path& path, ByteView content,
                                              FileAccess access = FileAccess::Everyone,
                                              FileDurability durability = FileDurability::Ordinary);

/// Where a test may stand in for a kill while a file is replaced. Found in the current world, when it has one.
class FileReplacementSeam {
public:
    enum class Moment { Writing, Renaming, Renamed };

    virtual ~FileReplacementSeam() = default;
    /// False ends the write where it stands, as a kill would: nothing more reaches the disk, and the writer
    /// reports success, as the killed game would never hear otherwise.
    virtual bool Proceed(const std::filesystem::path& file, Moment moment) = 0;
};

/// Moves a damaged file aside under a name of its own, never over an older one; the new path, or empty.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// Not empty, "." or "..", and without a separator.
bool IsPlainFileName(std::string_view name);
/// A relative path that cannot lead out of the folder that it is joined to.
bool StaysInsideFolder(std::string_view path);

/// The packed content, which lies beside the folder of the running program.
std::filesystem::path ContentFolder();
