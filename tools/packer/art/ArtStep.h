#pragma once

#include <filesystem>

namespace packer {

/// Turns the parameter files in `source` into models, pictures and sounds: built-in ones under `output`/resources, and
/// the files of each bundle under `output`/staging/bundles. A file that would not change is left untouched. Throws on a
/// fault.
void GenerateArt(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace packer
