/*
 * Chooses a data and a cache folder, then proves that each can be written to by writing a small
 * probe file. Locate only works out the paths; Prepare creates the folders.
 */
#include "base/files/UserFolders.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "base/files/Files.h"

namespace fs = std::filesystem;

namespace {

fs::path XdgFolder(const char* variable, const char* underHome) {
    // A relative value counts as unset, as the XDG specification asks. HOME is needed only when
    // the variable gives no folder.
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute()) return folder;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set; name a folder with --data-dir");
    return fs::path(home) / underHome;
}

void PrepareFolder(const fs::path& folder) {
    std::error_code error;
    // True only when a folder was created, so one that was there before keeps its permissions.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    const fs::path probe = folder / ".writable";
    if (!error) error = WriteFileSafely(probe, AsBytes("yes"));
    if (error) throw std::runtime_error(fmt::format("Cannot write to {}: {}", folder.string(), error.message()));
    // A failure to delete the probe is ignored, as the write has already succeeded.
    fs::remove(probe, error);
}

}  // namespace

UserFolders UserFolders::Locate(std::string_view program, const fs::path& dataDir) {
    if (!dataDir.empty()) return {fs::absolute(dataDir), fs::absolute(dataDir) / "cache"};
    return {XdgFolder("XDG_DATA_HOME", ".local/share") / program, XdgFolder("XDG_CACHE_HOME", ".cache") / program};
}

void UserFolders::Prepare() const {
    PrepareFolder(data);
    PrepareFolder(cache);
}
