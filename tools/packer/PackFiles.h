#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "base/Bytes.h"

// These throw `PackError` when a file cannot be read or written.
namespace packer {

/// The files at any depth of `folder`, sorted, and only those with `extension` when it is given.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension = {});
Bytes ReadSource(const std::filesystem::path& file);
/// Leaves a file that already holds `content` untouched.
void WriteIfChanged(const std::filesystem::path& file, ByteView content);
/// Removes the files beside `file` that have its extension: the earlier versions of it.
void RemoveOtherVersions(const std::filesystem::path& file);

/// A positive number that changes with `content`. Clients cache by name, so it serves as a file's version.
int ContentVersion(ByteView content);

}  // namespace packer
