#include "assets/DeviceDataReset.h"

#include <filesystem>

#include "base/Log.h"
#include "base/UserFolders.h"
#include "base/World.h"
#include "engine/device/Preferences.h"

void Utility::DeleteAll() {
    Preferences::Instance().DeleteAll();
    // The data files lie directly in the cache folder and the bundles below it, so the folder goes as a whole.
    const std::filesystem::path& cache = Service<UserFolders>().cache;
    std::error_code error;
    std::filesystem::remove_all(cache, error);
    if (error) Log::Warning("Cannot delete {}: {}", cache.string(), error.message());
}
