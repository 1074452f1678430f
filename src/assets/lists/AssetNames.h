#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The parts of a request name: "Bundle^Asset", "base@Variant" or a bare "Name".
struct BundleNames {
    std::string bundle_name;
    std::string res_name;
    /// Empty unless the bundle is a variant.
    std::string base_bundle_name;
};

/// Nothing when the name lacks its bundle or its asset.
std::optional<BundleNames> GetBundleNames(std::string_view name);
/// The bundle part of a full asset name, in lower case.
std::string GetBundleFileName(std::string_view name);

/// The last segment of a path or an address.
std::string_view GetFileName(std::string_view path);
std::string_view GetFileNameWithoutExtension(std::string_view path);
