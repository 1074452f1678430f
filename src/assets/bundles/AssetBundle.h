#pragma once

#include <memory>
#include <string_view>

#include "assets/bundles/BundleArchive.h"
#include "engine/content/AssetLibrary.h"

class Prefab;

/// A bundle in memory. The assets loaded from it are shared, so they outlive it for as long as something shows them.
class AssetBundle {
public:
    explicit AssetBundle(BundleArchive archive);

    /// Lets a variant use the files of its base bundle.
    void SetBase(const AssetBundle& base);

    /// Null when there is no such asset, or when it is broken, which is reported as a fault.
    std::shared_ptr<Asset> LoadAsset(std::string_view name, BundleEntryKind kind);
    /// The name of the first scene; empty unless this is a scene bundle.
    std::string_view SceneName() const;

private:
    struct Files;

    std::shared_ptr<Files> m_files;
    AssetLibrary m_library;
};
