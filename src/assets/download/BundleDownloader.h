#pragma once

#include <array>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "assets/bundles/BundleCache.h"
#include "assets/lists/AssetCatalog.h"
#include "assets/loading/LoadOptions.h"
#include "engine/scene/Component.h"

/// One queued or running download, into which every request for its bundle is merged.
struct DownloadData {
    std::string bundleName;
    std::string bundlePath;
    int version = 0;
    Hash128 hash;
    SaveFlag saveFlag = SaveFlag::None;
    std::vector<BundleProgress> callbackProgress;
    int referenceCount = 0;
    bool load_immediately = false;
    bool parse_script = false;

    /// After a failure the entry is passed over until this time.
    double retryTime = 0;
    int notFoundCount = 0;

    void UpdateData(const LoadOptions& request);
};

/// Fetches bundles one at a time, through the cache: urgent ones, then ordinary ones, then those only to be cached.
class BundleDownloader {
public:
    /// A download is over; without a bundle when it does not exist or is damaged.
    using Finished = Callback<const DownloadData&, std::optional<BundleArchive>>;

    /// `host` runs the download routine.
    BundleDownloader(Component& host, const AssetCatalog& catalog, Finished finished);

    /// Merges the request into the bundle's entry. False when there is no entry.
    bool Merge(const std::string& bundle_name, const LoadOptions& request);
    /// Queues a new entry. False when the bundle is not listed.
    bool Add(const std::string& bundle_name, const LoadOptions& request);

    bool IsPending(const std::string& bundle_name) const;
    bool IsCached(const std::string& bundle_name) const;

private:
    /// Where an entry is; each bundle is in one of them at most.
    enum Place { Active, First, Normal, Late, PlaceCount };
    using Queue = std::list<DownloadData>;

    void MoveToEnd(Place from, Queue::iterator entry, Place to);
    bool ActivateNext();
    Routine GetNextDownload();
    Routine DownloadAssetbundle();
    void ReportProgress(float rate);
    void OnFailed(int status);
    void Finish(std::optional<BundleArchive> bundle);

    Component& m_host;
    const AssetCatalog& m_catalog;
    Finished m_finished;
    BundleCache m_cache;
    std::array<Queue, PlaceCount> m_queues;
    RoutineHandle m_routine;
};
