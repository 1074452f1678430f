/*
 * Turns bundle lists into answers about names, versions and addresses. Load the lists first and
 * call `LoadLookupTable` after them, and again after a later list, because the table is built from
 * the list that is active at that moment and `LoadAssetList` does not refresh it. Versions and
 * hashes come from the active list; comparing it with the built-in list then decides whether an
 * address points into the built-in folder or at the server.
 */
#include "assets/lists/AssetCatalog.h"

#include <algorithm>

#include <fmt/core.h>

#include "assets/lists/AssetDefines.h"
#include "base/text/Text.h"

void AssetCatalog::LoadSkipList(std::string_view text) {
    m_listSkipAssets.clear();
    // Carriage returns go first, or the names of a text with "\r\n" line ends would keep one and
    // match no bundle.
    const std::string lines = ReplaceAll(text, "\r", "");
    for (const std::string_view line : Split(lines, "\n")) {
        if (!line.empty()) m_listSkipAssets.emplace_back(line);
    }
}

bool AssetCatalog::LoadAssetList(bool is_attached, ByteView data) {
    std::optional<AssetVersions::Table> table = AssetVersions::Load(data);
    if (!table) return false;
    if (is_attached) {
        m_dicAttachedAssetData = std::move(*table);
    } else {
        // From here on the downloaded list is the active one, even if it holds no bundle.
        m_dicAssetData = std::move(table);
    }
    return true;
}

void AssetCatalog::LoadLookupTable() {
    m_dicLookupTable.clear();
    for (const auto& [bundleName, line] : ActiveList()) {
        for (const std::string_view asset : Split(line.lookuptable, AssetDefines::SEPERATOR_LOOKUPTABLE)) {
            if (!asset.empty()) m_dicLookupTable[std::string(asset)].push_back(bundleName);
        }
    }
}

std::string AssetCatalog::FindFullAssetNameFromLookup(const std::string& name, std::string_view prefix) const {
    if (name.find(AssetDefines::SEPERATOR_ONEPIECE) != std::string::npos) return name;
    const auto found = m_dicLookupTable.find(name);
    if (found == m_dicLookupTable.end()) return {};

    const std::vector<std::string>& bundles = found->second;
    // An empty prefix is found in every name, so the first bundle wins. An entry is made only
    // together with its first bundle, which keeps `front` valid.
    const auto preferred = std::ranges::find_if(
        bundles, [prefix](const std::string& bundle) { return bundle.find(prefix) != std::string::npos; });
    const std::string& bundle = preferred == bundles.end() ? bundles.front() : *preferred;
    return fmt::format("{}{}{}", bundle, AssetDefines::SEPERATOR_ONEPIECE, name);
}

std::string AssetCatalog::GetFullAssetNameFromLookup(const std::string& name, std::string_view prefix) const {
    const std::string fullName = FindFullAssetNameFromLookup(name, prefix);
    return fullName.empty() ? name : fullName;
}

const AssetVersionData* AssetCatalog::GetVersionData(const std::string& bundle_name) const {
    return ActiveList().Find(bundle_name);
}

int32_t AssetCatalog::GetAssetVersion(const std::string& bundle_name) const {
    const AssetVersionData* line = GetVersionData(bundle_name);
    return line ? line->version : -1;
}

std::string AssetCatalog::GetAssetHash(const std::string& bundle_name) const {
    const AssetVersionData* line = GetVersionData(bundle_name);
    return line ? line->hash : std::string();
}

std::string AssetCatalog::GetBundlePath(const std::string& bundle_name) const {
    const AssetVersionData* line = GetVersionData(bundle_name);
    if (!line) return {};
    if (IsLoadFromAttached(bundle_name)) return m_builtInFolder + line->filename;
    // Version 7 of "a.av" is thus found at the base address followed by "/7/a.av".
    return fmt::format("{}/{}/{}", m_assetBaseUrl, line->version, line->filename);
}

bool AssetCatalog::IsLoadFromAttached(const std::string& bundle_name) const {
    if (std::ranges::find(m_listSkipAssets, bundle_name) != m_listSkipAssets.end()) return false;
    const AssetVersionData* builtIn = m_dicAttachedAssetData.Find(bundle_name);
    // Until a list is downloaded both versions come from the same list and agree. Afterwards a
    // built-in 5 against a listed 6 means the server's copy is used.
    return builtIn && builtIn->version == GetAssetVersion(bundle_name);
}
