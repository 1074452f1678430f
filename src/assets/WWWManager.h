#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "assets/download/WWWCache.h"
#include "assets/download/WWWLoading.h"
#include "assets/download/WWWMemory.h"
#include "assets/download/WWWObject.h"
#include "assets/download/WWWRequest.h"
#include "core/SingletonComponent.h"
#include "core/effects/IgnoreTimeScaleTimer.h"

/// Fetches what is named by an address at run time, one download at a time a queue, and calls back on a later frame.
/// Two queues: the normal one and the title's, which is served first and can give up after a time-out. Only http and
/// https are fetched; the queue's own cache files are read from the disk.
class WWWManager final : public SingletonComponent<WWWManager> {
public:
    using WWWObject = ::WWWObject;
    using CallbackLoadComplete = WWWObject::CallbackLoadComplete;

    /// How long a download of the normal queue runs before `IsTimeOut` says so.
    static constexpr float timeout_time = 10;
    /// How long a time-checked download of the title queue runs before it is dropped.
    static constexpr float _cfTimeOutMaxTime = 30;

    /// Queues a GET on the normal queue. The callback comes in a later frame, also when the download fails.
    bool LoadWWWAsync(std::string wwwPath, CallbackLoadComplete onCallback);
    /// Queues on the normal queue with the object's flags. With `isRequest` it takes the pending form and headers.
    bool LoadWWWAsync(WWWObject wwwObject);
    /// Queues on the title queue; with `bTimeOut` the download is dropped after `_cfTimeOutMaxTime`.
    bool LoadTitleWWWAsync(std::string wwwPath, bool isRequest, CallbackLoadComplete onCallback, bool bTimeOut);
    bool LoadTitleWWWAsync(WWWObject wwwObject);
    static bool IsSuccessWWWObject(const WWWObject& wwwObject);

    /// Cancels the running download and the first waiting one of the normal queue that have this key; their callbacks
    /// never come.
    void StopWWW(std::string_view privateKey);
    /// Cancels everything in both queues, the callbacks of finished downloads included.
    void StopAllLoadWWW();

    bool IsWWWLoading() const { return !m_wwwLoading.m_vLoadingList.empty(); }
    /// The normal queue's download has run for longer than `timeout_time`.
    bool IsTimeOut() const;
    /// 1 unless the normal queue is fetching that address.
    float GetProgressWithPath(std::string_view wwwPath) const;

    /// The finished download kept in the memory store under that key; null when there is none.
    const WWWObject* GetWWWObject(std::string_view privateKey) const { return m_wwwMemory.Find(privateKey); }
    /// The transfer of that kept download; null when there is none.
    std::shared_ptr<HttpTransfer> LoadMemoryObject(std::string_view privateKey) const;
    bool IsExistMemory(std::string_view privateKey) const { return m_wwwMemory.IsExist(privateKey); }
    /// Releases a kept download; false when it is absent or still running.
    bool DeleteWWW(std::string_view privateKey) { return m_wwwMemory.Delete(privateKey); }
    void ClearWWW() { m_wwwMemory.Clear(); }

    bool IsExistCacheFile(std::string_view privateKey) { return Cache().IsExistFile(privateKey); }
    /// The file cache, in the private cache folder.
    WWWCache& Cache();
    /// The form and headers that the next posted download takes.
    WWWRequest& GetWWWRequest() { return m_wwwRequest; }
    /// Put before an address that names no scheme.
    void SetBaseWebPath(std::string basePath) { m_baseWebPath = std::move(basePath); }
    const std::string& GetBaseWebPath() const { return m_baseWebPath; }

protected:
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;

private:
    WWWObject Prepare(WWWObject wwwObject);
    void CallOneBack(std::deque<WWWObject>& callbacks);
    void Start(WWWObject& wwwObject, bool isTitle);
    std::string AddressOf(const WWWObject& wwwObject) const;
    void Poll(WWWLoading& loading, std::deque<WWWObject>& callbacks, bool isTitle);
    void Finish(WWWObject& wwwObject);
    void TrackStopwatch();

    WWWLoading m_wwwLoading;
    WWWLoading m_wwwTitleLoading;
    std::deque<WWWObject> m_qCallback;
    std::deque<WWWObject> m_qTitleCallback;
    WWWMemory m_wwwMemory;
    std::optional<WWWCache> m_wwwCache;
    WWWRequest m_wwwRequest;
    std::string m_baseWebPath;
    int m_lastTotalLoadinCount = 0;
    IgnoreTimeScaleTimer m_ignoreTimeScaleTimer;
};
