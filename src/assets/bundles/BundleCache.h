#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "assets/bundles/BundleArchive.h"

/// The downloaded bundles on disk, by bundle name and content hash. A failure to write only means "not cached".
class BundleCache {
public:
    static constexpr uintmax_t kMaximumStorage = 2'147'483'648;

    explicit BundleCache(std::filesystem::path folder, uintmax_t maximumStorage = kMaximumStorage);

    bool IsVersionCached(std::string_view bundleName, const Hash128& hash) const;
    /// The cached copy. A damaged one is deleted and counts as absent.
    std::optional<BundleArchive> Load(std::string_view bundleName, const Hash128& hash) const;
    /// Makes room by deleting the copies that were used longest ago. Without a valid hash nothing is stored, since a
    /// later version could not be told from this one.
    void Store(std::string_view bundleName, const Hash128& hash, const BundleArchive& bundle) const;
    void MarkAsUsed(std::string_view bundleName, const Hash128& hash) const;
    void ClearOtherCachedVersions(std::string_view bundleName, const Hash128& hash) const;

private:
    std::filesystem::path PathOf(std::string_view bundleName, const Hash128& hash) const;
    void TrimTo(uintmax_t size) const;

    std::filesystem::path m_folder;
    uintmax_t m_maximumStorage;
};
