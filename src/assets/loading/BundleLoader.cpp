/*
 * Collects requests per bundle and answers them from a single routine. `RecordOf` gives the record
 * to which callbacks are added, `AddLoadData` attaches the bundle and queues the record, and
 * `LoadQueued` works through both queues until they are empty. Each record ends in `Drop`, which
 * forgets it and answers whoever is left with null. Records are shared pointers, so one that is
 * forgotten during a callback lives on until its load is done.
 */
#include "assets/loading/BundleLoader.h"

#include <algorithm>

#include "assets/loading/AssetbundleData.h"

namespace {

// Needs a record whose bundle has been handed over, as those in the queues have.
bool IsScene(const ProcessData& record) { return !record.assetBundle->bundle.SceneName().empty(); }

}  // namespace

ProcessData& BundleLoader::RecordOf(const BundleNames& names, bool use_async_load) {
    Record& record = m_dicCallbackData[names.bundle_name];
    if (!record) {
        record = std::make_shared<ProcessData>();
        // Only the request that makes the record decides this; for an existing record the argument
        // has no effect.
        record->useAsyncLoad = use_async_load;
        record->bundleName = names.bundle_name;
        record->sourceBundleName = names.base_bundle_name;
    }
    return *record;
}

std::string BundleLoader::SourceBundleName(const std::string& bundle_name) const {
    const Record record = Find(bundle_name);
    return record ? record->sourceBundleName : std::string();
}

void BundleLoader::AddLoadData(std::shared_ptr<AssetbundleData> bundle, const std::string& bundle_name,
                               bool load_first) {
    const Record record = Find(bundle_name);
    if (!record) return;
    // A record is queued once. A second hand-over keeps the first bundle and can only move a
    // waiting record to the preferred queue; one being loaded is in neither queue, so there is
    // nothing to move.
    if (!record->assetBundle) {
        record->assetBundle = std::move(bundle);
        (load_first ? m_listBundlesToLoadFirst : m_listBundlesToLoad).push_back(record);
    } else if (load_first && std::erase(m_listBundlesToLoad, record) > 0) {
        m_listBundlesToLoadFirst.push_back(record);
    }
    SetNextLoad();
}

bool BundleLoader::IsLoading(const std::string& bundle_name) const {
    const Record record = Find(bundle_name);
    return record && record->assetBundle;
}

void BundleLoader::Fail(const BundleNames& names) {
    const Record record = Find(names.bundle_name);
    if (!record) return;
    record->Execute(names.res_name, nullptr);
    if (!record->HasCallbacks()) Drop(record);
}

void BundleLoader::Fail(const std::string& bundle_name) {
    if (const Record record = Find(bundle_name)) Drop(record);
}

BundleLoader::Record BundleLoader::Find(const std::string& bundle_name) const {
    const auto found = m_dicCallbackData.find(bundle_name);
    return found == m_dicCallbackData.end() ? nullptr : found->second;
}

BundleLoader::Record BundleLoader::TakeNext() {
    std::deque<Record>& queue = m_listBundlesToLoadFirst.empty() ? m_listBundlesToLoad : m_listBundlesToLoadFirst;
    if (queue.empty()) return nullptr;
    Record record = std::move(queue.front());
    queue.pop_front();
    return record;
}

void BundleLoader::SetNextLoad() {
    if (m_isBusy) return;
    // Set before the start: if the routine ran to its end at once, setting it afterwards would
    // leave it true, and no later bundle would load.
    m_isBusy = true;
    m_host.StartRoutine(LoadQueued());
}

Routine BundleLoader::LoadQueued() {
    LoadImmediateOnes();
    while (const Record record = TakeNext()) {
        if (IsScene(*record)) {
            co_await LoadScene(record);
        } else {
            co_await LoadAssetbundle(record);
        }
        Drop(record);
        // Records queued while the last bundle was loading get their turn here if they need no
        // spreading over frames.
        LoadImmediateOnes();
    }
    // The routine does not pause between finding the queues empty and this line, so no bundle can
    // be queued unnoticed in between.
    m_isBusy = false;
}

void BundleLoader::LoadImmediateOnes() {
    for (std::deque<Record>* queue : {&m_listBundlesToLoadFirst, &m_listBundlesToLoad}) {
        // Over a copy, since callbacks may queue more.
        for (const Record& record : std::deque<Record>(*queue)) {
            // Erasing is tested last, so that skipped records keep their place. It finds nothing
            // when a callback has moved the record to the other queue meanwhile.
            if (record->useAsyncLoad || IsScene(*record) || std::erase(*queue, record) == 0) continue;
            for (size_t i = 0; i < record->listResNames.size(); ++i) {
                // A copy, because a callback may add a request, and a growing vector moves its
                // elements.
                const ProcessData::ResName wanted = record->listResNames[i];
                record->Execute(wanted.name, record->assetBundle->bundle.LoadAsset(wanted.name, wanted.kind));
            }
            Drop(record);
        }
    }
}

Routine BundleLoader::LoadAssetbundle(Record record) {
    AssetbundleData& data = *record->assetBundle;
    for (size_t i = 0; i < record->listResNames.size(); ++i) {
        co_await NextFrame{};
        const ProcessData::ResName wanted = record->listResNames[i];
        const std::shared_ptr<Asset> loaded = data.bundle.LoadAsset(wanted.name, wanted.kind);
        const std::shared_ptr<Asset> answer = data.CheckParsingScript(wanted.name, loaded);
        // When the answer is not the loaded asset itself, as after making a scripted copy, the
        // callbacks wait one more frame.
        if (answer != loaded) co_await NextFrame{};
        record->Execute(wanted.name, answer);
    }
}

Routine BundleLoader::LoadScene(Record record) {
    if (record->useAsyncLoad) co_await NextFrame{};
    record->assetBundle->LoadScene();
    co_await NextFrame{};
    // Callbacks for a scene get null on success too, since the scene has been added to the running
    // one and is no asset to hand out.
    record->Execute(std::string(record->assetBundle->bundle.SceneName()), nullptr);
}

// The comparison protects a newer record of the same name, made after this one was failed during
// its load.
void BundleLoader::Drop(const Record& record) {
    // Forgotten first, so that a callback that asks again starts a record of its own.
    if (Find(record->bundleName) == record) m_dicCallbackData.erase(record->bundleName);
    record->FailRemaining();
}
