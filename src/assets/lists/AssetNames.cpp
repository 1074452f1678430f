/*
 * Cuts request names and paths into parts at their separators, putting bundle names in lower case
 * and leaving asset names as written.
 */
#include "assets/lists/AssetNames.h"

#include "assets/lists/AssetDefines.h"
#include "base/text/Text.h"

using AssetDefines::SEPERATOR_BASEASSET;
using AssetDefines::SEPERATOR_ONEPIECE;

std::optional<BundleNames> GetBundleNames(std::string_view name) {
    BundleNames names{ToLower(name), std::string(name), {}};
    // The variant mark is tried first. "Base@Red" gives bundle "base@red", asset "Red" and base
    // "base"; "Ui^Icon" gives "ui" and "Icon"; a bare "Icon" gives "icon" and "Icon".
    if (const auto variant = Split(name, SEPERATOR_BASEASSET); variant.size() > 1) {
        names.base_bundle_name = ToLower(variant[0]);
        names.res_name = variant[1];
    } else if (const auto parts = Split(name, SEPERATOR_ONEPIECE); parts.size() > 1) {
        names.bundle_name = ToLower(parts[0]);
        names.res_name = parts[1];
    }
    if (names.bundle_name.empty() || names.res_name.empty()) return std::nullopt;
    return names;
}

std::string GetBundleFileName(std::string_view name) { return ToLower(name.substr(0, name.find(SEPERATOR_ONEPIECE))); }

std::string_view GetFileName(std::string_view path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string_view GetFileNameWithoutExtension(std::string_view path) {
    const std::string_view name = GetFileName(path);
    // Cuts at the last dot: "a.b.av" gives "a.b", and a name without a dot stays whole.
    return name.substr(0, name.rfind('.'));
}
