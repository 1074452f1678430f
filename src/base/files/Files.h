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

/// Writes under a temporary name and renames, so that a kill leaves the old file or the new one, never a mix.
/// Creates missing folders. The result converts to true on failure.
[[nodiscard]] std::error_code WriteFileSafely(const std::filesystem::path& path, ByteView content,
                                              FileAccess access = FileAccess::Everyone);

/// Not empty, "." or "..", and without a separator.
bool IsPlainFileName(std::string_view name);
/// A relative path that cannot lead out of the folder that it is joined to.
bool StaysInsideFolder(std::string_view path);

/// The packed content, which lies beside the folder of the running program.
std::filesystem::path ContentFolder();
