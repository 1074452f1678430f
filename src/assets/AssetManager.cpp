/*
 * Takes an asset request from memory or through download to the loader that answers it. Load first
 * looks among the kept bundles; otherwise it records the callback with the loader, and
 * ProcessDownLoad either hands over a kept bundle or queues a download, which comes back through
 * OnDownloaded. Both ways meet in HandOver, which attaches the base bundle of a variant before
 * loading starts. The save flags decide whether a bundle stays in memory, and the catalog's
 * version whether a kept one is still current.
 */
#include "assets/AssetManager.h"

#include <set>

#include "assets/BuiltInContent.h"
#include "assets/ResourceManager.h"
#include "assets/loading/AssetbundleData.h"
#include "base/text/Text.h"

void AssetManager::OnAwake() {
    m_catalog.SetBuiltInFolder(BuiltInContent::Instance().GetStreamingAssetResourceFolder(false));
    m_catalog.LoadSkipList(BuiltInContent::Text(SKIPLIST_FILENAME));
}

void AssetManager::LoadImage(const std::string& img_name, AssetLoading callback, const LoadOptions& options) {
    Load(img_name, BundleEntryKind::Texture, std::move(callback), options);
}

void AssetManager::LoadSceneObject(const std::string& name, AssetLoading callback, const LoadOptions& options) {
    Load(name, BundleEntryKind::Object, std::move(callback), options);
}

void AssetManager::ClearAsset(std::string_view name) {
    const auto kept = m_dicLoadedAssetBundles.find(ToLower(name));
    // The flag must equal Rotation exactly. A bundle that was also asked for with Global carries
    // both flags and stays.
    if (kept != m_dicLoadedAssetBundles.end() && kept->second->saveFlag == SaveFlag::Rotation) {
        m_dicLoadedAssetBundles.erase(kept);
    }
}

bool AssetManager::CheckAssetData(const std::vector<AssetData>& load_list, int& downloadCount,
                                  const BundleProgress& callback_progress) {
    downloadCount = 0;
    std::set<std::string> seen;
    for (const AssetData& asset : load_list) {
        const std::string bundle = GetBundleFileName(ResourceManager::GetAssetName(asset.Name, asset.Type));
        // Several assets can share a bundle, so each bundle is looked at once. Of three assets
        // where two share a bundle and the third is cached, at most one download is counted.
        if (!seen.insert(bundle).second || IsPreCached(bundle) || m_catalog.IsLoadFromAttached(bundle)) continue;
        // With Caching as its only flag, the bundle ends up in the cache but not in memory:
        // OnDownloaded strips that flag and finds nothing left to keep.
        ProcessDownLoad(bundle, {}, {.save_type = SaveFlag::Caching, .callback_progress = callback_progress});
        if (m_downloader.IsPending(bundle)) ++downloadCount;
    }
    return downloadCount > 0;
}

bool AssetManager::IsPreCached(std::string_view bundle_name) const {
    return m_downloader.IsCached(GetBundleFileName(bundle_name));
}

void AssetManager::Load(const std::string& name, BundleEntryKind kind, AssetLoading callback,
                        const LoadOptions& options) {
    const std::optional<BundleNames> names = GetBundleNames(name);
    if (!names) return;
    if (const std::shared_ptr<Asset> asset = LoadFromMemory(*names, kind, options)) {
        callback(name, asset);
        return;
    }
    // Recorded before the download is asked for, because ProcessDownLoad may hand a kept bundle to
    // the loader within the call.
    if (callback) {
        m_loader.RecordOf(*names, options.use_async_load)
            .AddCallback({names->res_name, kind}, name, std::move(callback));
    }
    // A refused download brings no later event, so the waiting callbacks are answered with the
    // failure now.
    if (!ProcessDownLoad(names->bundle_name, names->base_bundle_name, options)) m_loader.Fail(*names);
}

std::shared_ptr<Asset> AssetManager::LoadFromMemory(const BundleNames& names, BundleEntryKind kind,
                                                    const LoadOptions& options) {
    const auto kept = m_dicLoadedAssetBundles.find(names.bundle_name);
    if (kept == m_dicLoadedAssetBundles.end()) return nullptr;
    // A variant without an entry for its base counts as not in memory, which sends Load on to
    // fetch the base.
    if (!names.base_bundle_name.empty() && !m_dicSourceAssetBundles.contains(names.base_bundle_name)) return nullptr;

    AssetbundleData& data = *kept->second;
    // Flags add up: a bundle kept for Rotation and now wanted as Global is no longer released by
    // ClearAsset.
    data.saveFlag |= options.save_type;
    if (kind == BundleEntryKind::Object && options.parse_attached_script)
        return data.FindScriptedObject(names.res_name);
    return data.bundle.LoadAsset(names.res_name, kind);
}

bool AssetManager::ProcessDownLoad(const std::string& bundle_name, const std::string& base_bundle_name,
                                   const LoadOptions& options) {
    if (bundle_name.empty()) return false;
    if (!base_bundle_name.empty()) ProcessBaseDownLoad(base_bundle_name, options);

    if (const auto kept = m_dicLoadedAssetBundles.find(bundle_name); kept != m_dicLoadedAssetBundles.end()) {
        // The asset list can be replaced while bundles are in memory, so a kept bundle is used
        // only if its version still matches; otherwise it is dropped and fetched again.
        if (kept->second->version == m_catalog.GetAssetVersion(bundle_name)) {
            HandOver(bundle_name, options.parse_attached_script, options.load_first);
            return true;
        }
        m_dicLoadedAssetBundles.erase(kept);
    }
    return AddDownloadList(bundle_name, options);
}

void AssetManager::ProcessBaseDownLoad(const std::string& base_bundle_name, LoadOptions options) {
    const int version = m_catalog.GetAssetVersion(base_bundle_name);
    const auto source = m_dicSourceAssetBundles.find(base_bundle_name);
    if (source != m_dicSourceAssetBundles.end() && source->second.version != version) {
        m_dicSourceAssetBundles.erase(source);
    }
    // The options are a copy, so switching scripts off for the base leaves the variant's own
    // request untouched.
    options.parse_attached_script = false;
    // Inserting leaves an existing entry and its data alone. That is why an entry of another
    // version is erased above; the new version would not be recorded otherwise.
    if (AddDownloadList(base_bundle_name, options)) m_dicSourceAssetBundles.insert({base_bundle_name, {version}});
}

bool AssetManager::AddDownloadList(const std::string& bundle_name, const LoadOptions& options) {
    // The order matters: a download that is already queued takes on the new options, a bundle
    // being loaded needs no download, and only then is a new one added.
    return m_downloader.Merge(bundle_name, options) || m_loader.IsLoading(bundle_name) ||
           m_downloader.Add(bundle_name, options);
}

void AssetManager::OnDownloaded(const DownloadData& download, std::optional<BundleArchive> bundle) {
    const std::string& name = download.bundleName;
    // Caching says nothing about memory. Caching with Rotation leaves Rotation and the bundle is
    // kept; Caching alone leaves None, and callers waiting for the asset are told of failure.
    const SaveFlag saveFlag = Without(download.saveFlag, SaveFlag::Caching);
    if (!bundle || saveFlag == SaveFlag::None) {
        m_loader.Fail(name);
        return;
    }

    std::shared_ptr<AssetbundleData>& kept = m_dicLoadedAssetBundles[name];
    // A bundle already kept in the same version stays, and the archive that has just arrived is
    // discarded.
    if (!kept || kept->version != download.version) {
        kept = std::make_shared<AssetbundleData>(std::move(*bundle), download.version, saveFlag);
    }
    kept->saveFlag = saveFlag;
    // If this bundle is the base of a variant, its entry gets the data before the handover.
    if (const auto source = m_dicSourceAssetBundles.find(name); source != m_dicSourceAssetBundles.end()) {
        source->second.data = kept;
    }
    HandOver(name, download.parse_script, download.load_immediately);
}

void AssetManager::HandOver(const std::string& bundle_name, bool parse_script, bool load_first) {
    // The entry must exist, as both callers ensure. The local pointer keeps the data alive even if
    // the map entry goes meanwhile.
    const std::shared_ptr<AssetbundleData> data = m_dicLoadedAssetBundles.at(bundle_name);
    if (parse_script) data->ReadyToParseScript();
    const auto source = m_dicSourceAssetBundles.find(m_loader.SourceBundleName(bundle_name));
    if (source != m_dicSourceAssetBundles.end() && source->second.data)
        data->bundle.SetBase(source->second.data->bundle);
    m_loader.AddLoadData(data, bundle_name, load_first);
}
