#pragma once

#include <filesystem>

namespace packer {

/// Turns the text sources into what the game and the sandbox read, and rewrites only the files that change.
/// Throws `PackError` on the first fault in the sources.
void Pack(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace packer
