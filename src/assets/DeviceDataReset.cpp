#include "assets/DeviceDataReset.h"

#include <filesystem>

#include "base/Log.h"
#include "base/World.h"
#include "base/files/UserFolders.h"
#include "engine/device/Preferences.h"

void Utility::DeleteAll() {
    Preferences::Instance().DeleteAll();
    // The data files lie directly in the cache folder and the bundles below it. The folder itself stays, with the
    // owner-only rights that it was made with.
    const std::filesystem::path& cache = Service<UserFolders>().cache;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(cache, error), end; !error && entry != end; entry.increment(error)) {
        std::filesystem::remove_all(entry->path(), error);
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Warning("Cannot empty {}: {}", cache.string(), error.message());
    }
}
