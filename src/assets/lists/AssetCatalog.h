#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/lists/AssetVersions.h"

/// Knows which bundles exist, what they hold and where each one comes from.
///
/// Answers come from the active list: the downloaded one once there is one, else the built-in one.
class AssetCatalog {
public:
    /// `builtInFolder` is an address that ends with a separator.
    void SetBuiltInFolder(std::string builtInFolder) { m_builtInFolder = std::move(builtInFolder); }
    void SetBaseUrl(std::string path) { m_assetBaseUrl = std::move(path); }
    /// The bundles never to take from the built-in set, one a line.
    void LoadSkipList(std::string_view text);
    /// False, with the previous list kept, when `data` is malformed.
    bool LoadAssetList(bool is_attached, ByteView data);
    void LoadLookupTable();

    /// "bundle^name" for a bare asset name, preferring a bundle that contains `prefix`; empty for an unknown one.
    std::string FindFullAssetNameFromLookup(const std::string& name, std::string_view prefix = {}) const;
    /// The same, but an unknown name stays as it is.
    std::string GetFullAssetNameFromLookup(const std::string& name, std::string_view prefix = {}) const;

    /// For a bundle that is not listed these give null, -1 or an empty text.
    const AssetVersionData* GetVersionData(const std::string& bundle_name) const;
    int32_t GetAssetVersion(const std::string& bundle_name) const;
    std::string GetAssetHash(const std::string& bundle_name) const;
    std::string GetBundlePath(const std::string& bundle_name) const;
    /// Whether the built-in copy is the current one.
    bool IsLoadFromAttached(const std::string& bundle_name) const;

private:
    const AssetVersions::Table& ActiveList() const { return m_dicAssetData ? *m_dicAssetData : m_dicAttachedAssetData; }

    std::string m_builtInFolder;
    std::string m_assetBaseUrl;
    std::vector<std::string> m_listSkipAssets;
    std::optional<AssetVersions::Table> m_dicAssetData;
    AssetVersions::Table m_dicAttachedAssetData;
    /// For each asset name, the bundles that hold it.
    std::map<std::string, std::vector<std::string>> m_dicLookupTable;
};
