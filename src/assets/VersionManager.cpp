/*
 * Decides which versions of the table archive and the bundle list are wanted, then fetches them
 * one after another and hands their bytes to the caller's handlers. LoadVersion has to run before
 * a pass, because CheckDownloadData compares with the built-in versions it reads. SetNextDownload
 * and SendWWW take turns: a finished download starts the next, until the queue is empty or one
 * fails, and then the end callback runs. In the queue, version 0 marks a built-in copy.
 */
#include "assets/VersionManager.h"

#include "assets/BuiltInContent.h"
#include "assets/download/Fetch.h"
#include "assets/lists/AssetDefines.h"
#include "assets/lists/AssetNames.h"
#include "assets/lists/AssetVersions.h"
#include "base/Log.h"
#include "base/files/UserFolders.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/ClientVersion.h"
#include "engine/scene/Scene.h"

namespace {

// A file system error counts as absent instead of throwing, and so does the empty path of a
// built-in copy.
bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

void Delete(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

int VersionManager::GetVersionFromUrl(std::string_view url) {
    return ParseNumber<int>(GetFileNameWithoutExtension(url)).value_or(0);
}

std::filesystem::path VersionManager::GetVersionFilePath() { return Service<UserFolders>().cache; }

// The text holds the archive's version, then the list's: "12, 34" gives 12 and 34. A missing or
// unreadable number becomes 0.
void VersionManager::LoadVersion() {
    const std::string text = BuiltInContent::Text(AssetDefines::GetOSName());
    const auto versions = Split(text, ",");
    const auto versionAt = [&](size_t index) {
        return index < versions.size() ? ParseNumber<int>(Trim(versions[index])).value_or(0) : 0;
    };
    m_RefsData = {.extension = REFSFILE_EXTENTION, .attached = versionAt(0)};
    m_AssetData = {.extension = AssetVersions::FILE_EXTENTION, .attached = versionAt(1)};
}

void VersionManager::LoadResourceData(int revision, const std::string& fileURL, const std::string& avURL,
                                      TablesHandler eventTables, AssetListHandler eventAssetLists,
                                      Callback<bool> eventEnd) {
    m_eventLoadTables = std::move(eventTables);
    m_eventLoadAssetLists = std::move(eventAssetLists);
    m_eventEnd = std::move(eventEnd);
    // A revision of 0 does not overwrite a known one: a stored 8 stays 8.
    if (revision > 0 || ClientVersion::Instance().ResourceVersion() == 0)
        ClientVersion::Instance().SetResourceVersion(revision);

    // An empty address selects the built-in version. Without a built-in archive the stored file
    // name decides: "57" gives version 57.
    CheckDownloadData(VersionType::Resource, fileURL.empty() ? ClientVersion::Instance().ResFileName() : fileURL,
                      ClientVersion::Instance().ResVersion(), m_RefsData, fileURL.empty() ? m_RefsData.attached : 0);
    CheckDownloadData(VersionType::Asset, avURL, ClientVersion::Instance().ABVersion(), m_AssetData,
                      avURL.empty() ? m_AssetData.attached : 0);
    SetNextDownload(true);
}

void VersionManager::CheckDownLoadVersion() {
    const std::string name = ClientVersion::Instance().ResFileName();
    // CompleteDownload stores the name without its extension. After a built-in archive it is "0",
    // for which nothing is cached, so the built-in version is set then too.
    if (!name.empty() && !Exists(GetVersionFilePath() / (name + std::string(REFSFILE_EXTENTION)))) {
        ClientVersion::Instance().SetResVersion(ClientVersion::BuiltInResVersion);
    }
}

const VersionManager::VersionData& VersionManager::DataOf(VersionType type) const {
    return type == VersionType::Resource ? m_RefsData : m_AssetData;
}

// Queues what one data file needs. With 12 built in and 57 wanted, the archive is queued as 57
// alone, but the list as the built-in 12 and then 57. If 12 is wanted, both queue just the
// built-in copy. A wanted version of 0 queues nothing.
void VersionManager::CheckDownloadData(VersionType type, const std::string& url, int revision, VersionData& data,
                                       int target_version) {
    const int version = target_version != 0 ? target_version : GetVersionFromUrl(url);
    if (version == 0) return;
    data.download = version;
    data.revision = revision != 0 ? revision : version;

    // The built-in list is needed beside a newer one: it tells which bundles need no download.
    const bool needsBuiltIn = type == VersionType::Asset ? data.attached > 0 : version == data.attached;
    if (needsBuiltIn) QueueBuiltIn(type);
    if (version != data.attached) m_listDownload.push_back({type, version, url});
}

void VersionManager::QueueBuiltIn(VersionType type) {
    const std::string folder =
        BuiltInContent::Instance().GetStreamingAssetResourceFolder(type == VersionType::Resource);
    m_listDownload.push_back({type, 0, folder + DataOf(type).GetAttachedFileName()});
}

void VersionManager::SetNextDownload(bool success) {
    // Entries added during a download wait in the queue; SendWWW calls here again when it ends.
    if (m_isDownloading) return;
    if (!success || m_listDownload.empty()) {
        m_eventEnd(success);
        return;
    }
    DownloadData download = std::move(m_listDownload.front());
    m_listDownload.pop_front();
    m_isDownloading = true;
    StartRoutine(SendWWW(std::move(download)));
}

// The entry is taken by value because the routine lives on after its queue slot is gone. A failed
// fetch gets a second try, and so does a refused kept copy, but a refused fresh download ends the
// loop at once.
Routine VersionManager::SendWWW(DownloadData download) {
    const std::filesystem::path cached = CachePath(download.type, download.target_version);
    bool accepted = false;
    for (int try_count = 0; try_count < TRY_MAX_COUNT; ++try_count) {
        const bool isKept = Exists(cached);
        const std::string url = isKept ? FileUrl(cached) : download.target_url;
        const std::unique_ptr<HttpTransfer> transfer = StartFetch(url);
        // A kept file is read at once, and waits for no frame.
        while (!transfer->IsDone()) co_await NextFrame{};

        const HttpResponse& response = transfer->Response();
        if (response.IsSuccess()) {
            accepted = HandOver(download, response.body);
            if (accepted || !isKept) break;
            // A kept copy that was damaged on the device says nothing of the server's: fetch it again at once.
            Log::Warning("The kept {} was refused; fetching it again", cached.string());
            Delete(cached);
            continue;
        }
        Log::Warning("Cannot fetch {}: {}", url, response.error);
        Delete(cached);
    }
    // HandOver may have cached the bytes before they were refused; left there, they would be read
    // again in the next pass.
    if (!accepted) Delete(cached);
    // Cleared first, or SetNextDownload would return at once and the pass would never end.
    m_isDownloading = false;
    SetNextDownload(accepted);
}

bool VersionManager::HandOver(const DownloadData& download, ByteView bytes) {
    const auto& [type, version, url] = download;
    const std::filesystem::path cached = CachePath(type, version);
    if (!cached.empty() && !Exists(cached)) {
        if (const std::error_code error = WriteFileSafely(cached, bytes)) {
            Log::Warning("Cannot cache {}: {}", url, error.message());
        }
    }
    // Recorded before the handler runs. If an archive is then refused, its file is deleted, and
    // CheckDownLoadVersion later goes back to the built-in version.
    CompleteDownload(type, DataOf(type).revision, std::to_string(version));

    // The handlers are called through copies, because one may start the next pass.
    bool accepted = false;
    Scene::Instance().Guarded([&] {
        accepted = download.type == VersionType::Resource
                       ? TablesHandler(m_eventLoadTables)(bytes)
                       : AssetListHandler(m_eventLoadAssetLists)(download.target_version <= 0, bytes);
    });
    return accepted;
}

void VersionManager::CompleteDownload(VersionType type, int target_version, const std::string& file_name) {
    if (type != VersionType::Resource) return;
    ClientVersion::Instance().SetResVersion(target_version);
    ClientVersion::Instance().SetResFileName(file_name);
}

std::filesystem::path VersionManager::CachePath(VersionType type, int version) const {
    return version > 0 ? GetVersionFilePath() / DataOf(type).FileName(version) : std::filesystem::path();
}
