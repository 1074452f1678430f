#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/bundles/BundleEntryKind.h"
#include "assets/loading/LoadOptions.h"

class AssetbundleData;

/// The requests that wait for one bundle. Each callback is answered exactly once.
class ProcessData {
public:
    struct ResName {
        std::string name;
        BundleEntryKind kind;

        bool operator==(const ResName&) const = default;
    };

    /// `file_name` is the name as requested. A request that is already recorded is not recorded again.
    void AddCallback(const ResName& asset, const std::string& file_name, AssetLoading callback);
    bool HasCallbacks() const { return !m_callbacks.empty(); }

    /// Answers those who wait for that name, objects first; who waits for another kind than `asset` is gets null.
    void Execute(const std::string& res_name, const std::shared_ptr<Asset>& asset);
    /// Answers whoever still waits with no asset.
    void FailRemaining();

    bool useAsyncLoad = true;
    std::string bundleName;
    /// Empty unless the bundle is a variant.
    std::string sourceBundleName;
    /// Set when the bundle is handed over. A bundle that is released meanwhile still serves these requests.
    std::shared_ptr<AssetbundleData> assetBundle;
    /// In request order. It may grow while it is being worked through.
    std::vector<ResName> listResNames;

private:
    struct CallbackData {
        ResName asset;
        std::string file_name;
        AssetLoading callback;

        bool operator==(const CallbackData&) const = default;
    };

    void Answer(const ResName& wanted, const std::shared_ptr<Asset>& asset);

    std::vector<CallbackData> m_callbacks;
};
