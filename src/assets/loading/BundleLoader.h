#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "assets/lists/AssetNames.h"
#include "assets/loading/ProcessData.h"
#include "engine/scene/Component.h"

/// Records the requests of each bundle and, once it is handed over, loads their assets: one bundle at a time.
class BundleLoader {
public:
    /// `host` runs the load routine.
    explicit BundleLoader(Component& host) : m_host(host) {}

    /// The bundle's record, made when there is none.
    ProcessData& RecordOf(const BundleNames& names, bool use_async_load);
    /// The base bundle that the waiting requests of a variant name; empty otherwise.
    std::string SourceBundleName(const std::string& bundle_name) const;

    /// Queues the bundle's waiting requests for loading.
    void AddLoadData(std::shared_ptr<AssetbundleData> bundle, const std::string& bundle_name, bool load_first);
    /// Whether the bundle is being loaded or queued for that.
    bool IsLoading(const std::string& bundle_name) const;

    /// Answers the requests for one asset with nothing.
    void Fail(const BundleNames& names);
    /// Answers every request for the bundle with nothing.
    void Fail(const std::string& bundle_name);

private:
    using Record = std::shared_ptr<ProcessData>;

    Record Find(const std::string& bundle_name) const;
    Record TakeNext();
    void SetNextLoad();
    void LoadImmediateOnes();
    Routine LoadQueued();
    Routine LoadAssetbundle(Record record);
    Routine LoadScene(Record record);
    void Drop(const Record& record);

    Component& m_host;
    std::map<std::string, Record> m_dicCallbackData;
    std::deque<Record> m_listBundlesToLoadFirst;
    std::deque<Record> m_listBundlesToLoad;
    bool m_isBusy = false;
};
