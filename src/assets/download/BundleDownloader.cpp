/*
 * Runs bundle downloads one after another from a set of queues. A request first goes to Merge, and
 * only if that finds no entry to Add, which does not look for duplicates itself. A single routine
 * moves the next due entry to Active, takes the bundle from the cache or fetches it, and hands it
 * to the finished callback. A failed entry returns to a waiting queue with a retry time. Entries
 * move between the lists by splicing, so references to them survive the move.
 */
#include "assets/download/BundleDownloader.h"

#include <algorithm>

#include "assets/download/Fetch.h"
#include "base/Log.h"
#include "base/files/UserFolders.h"
#include "engine/scene/Scene.h"

namespace {

// Measured on the unscaled clock, so the retry delay does not follow the game's time scale.
constexpr double kRetrySeconds = 1;
/// Any other failure is retried without limit.
constexpr int kMaxNotFoundCount = 5;
/// Listeners count a download as over when they hear 1.
constexpr float kMaxRunningProgress = 0.99f;

}  // namespace

// Flags are only ever added, so the entry ends up serving the most demanding of its requests. The
// first request passes through here too and is counted.
void DownloadData::UpdateData(const LoadOptions& request) {
    saveFlag |= request.save_type;
    parse_script |= request.parse_attached_script;
    ++referenceCount;
    if (request.callback_progress) callbackProgress.push_back(request.callback_progress);
}

BundleDownloader::BundleDownloader(Component& host, const AssetCatalog& catalog, Finished finished)
    : m_host(host),
      m_catalog(catalog),
      m_finished(std::move(finished)),
      m_cache(Service<UserFolders>().cache / "bundles") {}

bool BundleDownloader::Merge(const std::string& bundle_name, const LoadOptions& request) {
    // Active is searched as well, so a request can join a download that is already running.
    for (const Place place : {Active, First, Normal, Late}) {
        const auto entry = std::ranges::find(m_queues[place], bundle_name, &DownloadData::bundleName);
        if (entry == m_queues[place].end()) continue;

        entry->UpdateData(request);
        // Relies on the order of Place: Active and First come before it, so a running entry is not
        // pulled out of its download.
        if (request.load_first && place > First) {
            entry->load_immediately = true;
            MoveToEnd(place, entry, First);
        } else if (place == Late && entry->saveFlag != SaveFlag::Caching) {
            // The bundle is now wanted for more than caching, so it leaves the last queue.
            MoveToEnd(place, entry, Normal);
        }
        return true;
    }
    return false;
}

bool BundleDownloader::Add(const std::string& bundle_name, const LoadOptions& request) {
    const int version = m_catalog.GetAssetVersion(bundle_name);
    if (version < 0) return false;

    // Urgency outranks the save type: an urgent request that only caches still goes to First.
    const Place place = request.load_first ? First : request.save_type == SaveFlag::Caching ? Late : Normal;
    m_queues[place].push_back({.bundleName = bundle_name,
                               .bundlePath = m_catalog.GetBundlePath(bundle_name),
                               .version = version,
                               .hash = Hash128::Parse(m_catalog.GetAssetHash(bundle_name)),
                               .load_immediately = request.load_first});
    m_queues[place].back().UpdateData(request);
    // The routine ends once all queues are empty, so a later Add must start one again. While it
    // runs, it picks up new entries by itself.
    if (!m_routine) m_routine = m_host.StartRoutine(GetNextDownload());
    return true;
}

bool BundleDownloader::IsPending(const std::string& bundle_name) const {
    return std::ranges::any_of(m_queues, [&](const Queue& queue) {
        return std::ranges::find(queue, bundle_name, &DownloadData::bundleName) != queue.end();
    });
}

bool BundleDownloader::IsCached(const std::string& bundle_name) const {
    // Uses the hash the catalog lists now, so an older version on disk does not count.
    return m_cache.IsVersionCached(bundle_name, Hash128::Parse(m_catalog.GetAssetHash(bundle_name)));
}

void BundleDownloader::MoveToEnd(Place from, Queue::iterator entry, Place to) {
    m_queues[to].splice(m_queues[to].end(), m_queues[from], entry);
}

// An entry that waits for its retry holds up nobody: at time 11.5, one in First due at 12 is
// passed over for a due one in Normal. False means that nothing is due yet.
bool BundleDownloader::ActivateNext() {
    const double now = Time().UnscaledNow();
    for (const Place place : {First, Normal, Late}) {
        const auto due =
            std::ranges::find_if(m_queues[place], [now](const DownloadData& entry) { return entry.retryTime <= now; });
        if (due == m_queues[place].end()) continue;
        MoveToEnd(place, due, Active);
        return true;
    }
    return false;
}

Routine BundleDownloader::GetNextDownload() {
    while (!std::ranges::all_of(m_queues, &Queue::empty)) {
        // The choice waits for the end of the frame, so that it sees all of this frame's requests.
        co_await EndOfFrame{};
        // DownloadAssetbundle leaves Active empty on every path, so there is never more than one
        // active entry.
        if (ActivateNext()) co_await DownloadAssetbundle();
    }
}

Routine BundleDownloader::DownloadAssetbundle() {
    // Stays valid across the waits, since merging changes the entry in place and only this routine
    // takes it out of Active.
    const DownloadData& entry = m_queues[Active].front();
    std::optional<BundleArchive> bundle = m_cache.Load(entry.bundleName, entry.hash);
    if (!bundle) {
        const std::unique_ptr<HttpTransfer> transfer = StartFetch(entry.bundlePath);
        while (!transfer->IsDone()) {
            ReportProgress(std::min(transfer->Progress(), kMaxRunningProgress));
            co_await NextFrame{};
        }
        HttpResponse& response = transfer->Response();
        if (!response.IsSuccess()) {
            Log::Warning("Cannot fetch {}: {}", entry.bundlePath, response.error);
            // This moves or destroys the entry, so the reference must not be used afterwards.
            OnFailed(response.status);
            co_return;
        }
        bundle = BundleArchive::Open(std::move(response.body));
        if (!bundle) Log::Warning("{} is damaged or no bundle", entry.bundlePath);
        // A bundle from a local file is already on disk and is not copied into the cache.
        if (bundle && !IsFileUrl(entry.bundlePath)) m_cache.Store(entry.bundleName, entry.hash, *bundle);
    }
    // Older versions go only once a good bundle is in hand, so a failed download does not cost the
    // player the previous copy.
    if (bundle) {
        m_cache.MarkAsUsed(entry.bundleName, entry.hash);
        m_cache.ClearOtherCachedVersions(entry.bundleName, entry.hash);
    }
    Finish(std::move(bundle));
}

void BundleDownloader::ReportProgress(float rate) {
    const DownloadData& entry = m_queues[Active].front();
    // By index, since a listener may add another.
    for (size_t i = 0; i < entry.callbackProgress.size(); ++i) {
        Scene::Instance().Guarded([&] { entry.callbackProgress[i](entry.bundleName, rate); });
    }
}

void BundleDownloader::OnFailed(int status) {
    const auto entry = m_queues[Active].begin();
    // Only "not found" answers raise the count: the fifth one gives up, after four retries.
    if (status == kStatusNotFound && ++entry->notFoundCount >= kMaxNotFoundCount) {
        Finish(std::nullopt);
        return;
    }
    entry->retryTime = Time().UnscaledNow() + kRetrySeconds;
    MoveToEnd(Active, entry, entry->load_immediately ? First : Normal);
}

void BundleDownloader::Finish(std::optional<BundleArchive> bundle) {
    // Must come before the entry is taken out, since ReportProgress reads the front of Active.
    ReportProgress(1);
    // Out of the queues first: a request made by a callback must not merge into an entry that is over.
    const DownloadData entry = std::move(m_queues[Active].front());
    m_queues[Active].clear();
    m_finished(entry, std::move(bundle));
}
