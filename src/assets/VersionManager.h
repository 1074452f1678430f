#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "base/Bytes.h"
#include "core/SingletonComponent.h"

/// Brings the two data files, the table archive and the bundle list, from the built-in set, the cache or the server.
class VersionManager final : public SingletonComponent<VersionManager> {
public:
    enum class VersionType { None, Resource, Asset };

    /// A handler answers false to reject its bytes: the cached copy is deleted and the pass ends with failure.
    using TablesHandler = std::function<bool(ByteView bytes)>;
    using AssetListHandler = std::function<bool(bool isAttached, ByteView bytes)>;

    static constexpr std::string_view REFSFILE_EXTENTION = ".refs";
    static constexpr int TRY_MAX_COUNT = 2;

    /// Starts a pass: the archive, then the built-in list, then a newer list. The file name of each address is its
    /// version; an empty address stands for the built-in file. With nothing to fetch the pass ends inside the call.
    void LoadResourceData(int revision, const std::string& fileURL, const std::string& avURL, TablesHandler eventTables,
                          AssetListHandler eventAssetLists, Callback<bool> eventEnd);

    /// Forgets the stored archive version when its file has left the cache.
    void CheckDownLoadVersion();

    /// 0 when the file name is no integer.
    static int GetVersionFromUrl(std::string_view url);
    /// The folder of the downloaded data files.
    static std::filesystem::path GetVersionFilePath();

protected:
    void OnAwake() override { LoadVersion(); }

private:
    struct VersionData {
        std::string_view extension;
        /// The version of the built-in copy; 0 when there is none.
        int attached = 0;
        int download = 0;
        int revision = 0;

        std::string FileName(int version) const { return std::to_string(version).append(extension); }
        std::string GetAttachedFileName() const { return FileName(attached); }
    };
    struct DownloadData {
        VersionType type = VersionType::None;
        /// 0 for the built-in copy.
        int target_version = 0;
        std::string target_url;
    };

    void LoadVersion();
    const VersionData& DataOf(VersionType type) const;
    void CheckDownloadData(VersionType type, const std::string& url, int revision, VersionData& data,
                           int target_version);
    void QueueBuiltIn(VersionType type);
    void SetNextDownload(bool success);
    Routine SendWWW(DownloadData download);
    bool HandOver(const DownloadData& download, ByteView bytes);
    void CompleteDownload(VersionType type, int target_version, const std::string& file_name);
    /// Empty for a built-in copy, which is never cached.
    std::filesystem::path CachePath(VersionType type, int version) const;

    VersionData m_RefsData;
    VersionData m_AssetData;
    std::deque<DownloadData> m_listDownload;
    bool m_isDownloading = false;
    TablesHandler m_eventLoadTables;
    AssetListHandler m_eventLoadAssetLists;
    Callback<bool> m_eventEnd;
};
