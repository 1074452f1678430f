/*
 * Keeps each bundle version as one file, in a folder per bundle name, with the content hash as the
 * file name. There is no index in memory: every question is answered from the disk. A file's last
 * write time serves as its time of last use, which MarkAsUsed renews and TrimTo sorts by when
 * Store needs room.
 */
#include "assets/bundles/BundleCache.h"

#include <algorithm>

#include "base/Log.h"
#include "base/files/Files.h"

namespace fs = std::filesystem;

namespace {

/// A bundle's name comes from the server, so only harmless characters reach the file system.
std::string Escape(std::string_view name) {
    // The percent sign is escaped too, so different names never meet in one folder. Capitals are
    // escaped for file systems that ignore case: "Ab/c" becomes "%41b%2fc".
    std::string escaped;
    for (const char c : name) {
        const bool isHarmless = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        escaped += isHarmless ? std::string(1, c) : fmt::format("%{:02x}", static_cast<uint8_t>(c));
    }
    return escaped;
}

// Collects the paths before the caller deletes anything, so no directory walk is under way during
// deletion. A missing folder gives an empty list.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator each(folder, error), end; !error && each != end; each.increment(error)) {
        if (each->is_regular_file(error)) files.push_back(each->path());
    }
    return files;
}

bool Delete(const fs::path& file) {
    std::error_code ignored;
    return fs::remove(file, ignored);
}

}  // namespace

BundleCache::BundleCache(fs::path folder, uintmax_t maximumStorage)
    : m_folder(std::move(folder)), m_maximumStorage(maximumStorage) {}

bool BundleCache::IsVersionCached(std::string_view bundleName, const Hash128& hash) const {
    std::error_code ignored;
    // Only looks for the file; its content is not checked until Load.
    return fs::is_regular_file(PathOf(bundleName, hash), ignored);
}

std::optional<BundleArchive> BundleCache::Load(std::string_view bundleName, const Hash128& hash) const {
    const fs::path path = PathOf(bundleName, hash);
    std::optional<Bytes> bytes = ReadFile(path);
    std::optional<BundleArchive> bundle = bytes ? BundleArchive::Open(std::move(*bytes)) : std::nullopt;
    // Delete is true only if a file was removed, so a bundle that was simply not cached logs
    // nothing.
    if (!bundle && Delete(path)) Log::Warning("Deleted the damaged bundle {}", path.string());
    return bundle;
}

void BundleCache::Store(std::string_view bundleName, const Hash128& hash, const BundleArchive& bundle) const {
    const ByteView bytes = bundle.Data();
    // The size check also keeps the subtraction below from wrapping around zero.
    if (!hash.IsValid() || bytes.size() > m_maximumStorage) return;
    // Room is made before writing: with a limit of 100 and a bundle of 30, the old copies are cut
    // to 70.
    TrimTo(m_maximumStorage - bytes.size());
    if (const std::error_code error = WriteFileSafely(PathOf(bundleName, hash), bytes)) {
        Log::Warning("Cannot cache the bundle {}: {}", bundleName, error.message());
    }
}

void BundleCache::MarkAsUsed(std::string_view bundleName, const Hash128& hash) const {
    std::error_code ignored;
    fs::last_write_time(PathOf(bundleName, hash), fs::file_time_type::clock::now(), ignored);
}

void BundleCache::ClearOtherCachedVersions(std::string_view bundleName, const Hash128& hash) const {
    // The parent of this path is the folder that holds all versions of the bundle.
    const fs::path current = PathOf(bundleName, hash);
    for (const fs::path& file : FilesUnder(current.parent_path())) {
        if (file != current) Delete(file);
    }
}

fs::path BundleCache::PathOf(std::string_view bundleName, const Hash128& hash) const {
    return m_folder / (Escape(bundleName) + ".versions") / hash.ToString();
}

void BundleCache::TrimTo(uintmax_t size) const {
    struct Copy {
        fs::path path;
        fs::file_time_type used;
        uintmax_t size;
    };
    std::vector<Copy> copies;
    uintmax_t total = 0;
    for (const fs::path& file : FilesUnder(m_folder)) {
        std::error_code error;
        const Copy copy{file, fs::last_write_time(file, error), fs::file_size(file, error)};
        // A file whose size cannot be read is neither counted nor deleted here.
        if (error) continue;
        total += copy.size;
        copies.push_back(copy);
    }
    std::ranges::sort(copies, {}, &Copy::used);
    for (const Copy& copy : copies) {
        // Oldest first: copies of 50, 40 and 30 with a target of 70 lose only the 50. A copy that
        // cannot be deleted stays in the total, so the next one is tried.
        if (total > size && Delete(copy.path)) total -= copy.size;
    }
}
