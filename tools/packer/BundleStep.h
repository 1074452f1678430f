#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "assets/bundles/BundleEntryKind.h"

namespace packer {

struct PackedBundles {
    /// Where an asset is and what it is.
    struct Asset {
        std::string bundle;
        BundleEntryKind kind;
    };

    int listVersion = 0;
    int builtInListVersion = 0;
    std::map<std::string, Asset> assets;
};

/// Packs each folder of `source`/bundles and of `output`/staging/bundles, and writes the bundles and the two lists for
/// the server and the built-in set. Versions follow from the content. Throws `PackError`.
PackedBundles PackBundles(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace packer
