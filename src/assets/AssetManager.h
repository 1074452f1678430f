#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetEnum.h"
#include "assets/download/BundleDownloader.h"
#include "assets/lists/AssetCatalog.h"
#include "assets/loading/BundleLoader.h"
#include "core/SingletonComponent.h"

/// Fetches bundles, keeps them in memory as long as asked, and loads assets from them.
/// Screens ask `ResourceManager`, which builds on this.
class AssetManager final : public SingletonComponent<AssetManager> {
public:
    static constexpr std::string_view SKIPLIST_FILENAME = "skipassets";

    const AssetCatalog& Catalog() const { return m_catalog; }
    void SetBaseUrl(std::string path) { m_catalog.SetBaseUrl(std::move(path)); }
    /// False, with the previous list kept, when `data` is malformed.
    bool LoadAssetList(bool is_attached, ByteView data) { return m_catalog.LoadAssetList(is_attached, data); }
    void LoadLookupTable() { m_catalog.LoadLookupTable(); }

    /// These two answer exactly once, inside the call when the bundle is in memory or is not listed. A name without
    /// a bundle or an asset part is never answered.
    void LoadImage(const std::string& img_name, AssetLoading callback, const LoadOptions& options = {});
    void LoadSceneObject(const std::string& name, AssetLoading callback, const LoadOptions& options = {});
    /// Releases a bundle that is kept with `SaveFlag::Rotation` alone. Copies of its objects stay whole.
    void ClearAsset(std::string_view name);
    bool IsLoaded(const std::string& bundle_name) const { return m_dicLoadedAssetBundles.contains(bundle_name); }

    /// Fetches into the cache the bundles of these assets that are neither cached nor built in. `downloadCount` tells
    /// how many downloads will report to `callback_progress`; the result is whether there is any.
    bool CheckAssetData(const std::vector<AssetData>& load_list, int& downloadCount,
                        const BundleProgress& callback_progress = {});
    bool IsPreCached(std::string_view bundle_name) const;

protected:
    void OnAwake() override;

private:
    struct SourceAssetbundleData {
        int version = 0;
        /// Null until its download has finished.
        std::shared_ptr<AssetbundleData> data;
    };

    void Load(const std::string& name, BundleEntryKind kind, AssetLoading callback, const LoadOptions& options);
    std::shared_ptr<Asset> LoadFromMemory(const BundleNames& names, BundleEntryKind kind, const LoadOptions& options);
    bool ProcessDownLoad(const std::string& bundle_name, const std::string& base_bundle_name,
                         const LoadOptions& options);
    void ProcessBaseDownLoad(const std::string& base_bundle_name, LoadOptions options);
    bool AddDownloadList(const std::string& bundle_name, const LoadOptions& options);
    void OnDownloaded(const DownloadData& download, std::optional<BundleArchive> bundle);
    void HandOver(const std::string& bundle_name, bool parse_script, bool load_first);

    AssetCatalog m_catalog;
    std::map<std::string, std::shared_ptr<AssetbundleData>> m_dicLoadedAssetBundles;
    /// The base bundles of variants.
    std::map<std::string, SourceAssetbundleData> m_dicSourceAssetBundles;
    BundleDownloader m_downloader{*this, m_catalog, {this, &AssetManager::OnDownloaded}};
    BundleLoader m_loader{*this};
};
