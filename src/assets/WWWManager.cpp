/*
 * Runs two download queues from OnFrame and answers finished objects through their callbacks. A
 * request goes through Prepare into a waiting list, Start gives it a transfer from the memory
 * store, the file cache or the network, and Poll watches it and moves it to a list of finished
 * objects, from which CallOneBack takes it in a later frame. Title requests take the same path,
 * but Start sends them straight to the network. The private key ties a request to its kept copies,
 * so it is settled before queuing.
 */
#include "assets/WWWManager.h"

#include <algorithm>
#include <limits>

#include "assets/download/Fetch.h"
#include "assets/lists/AssetNames.h"
#include "base/files/UserFolders.h"
#include "engine/render/Texture.h"
#include "net/HttpClient.h"

namespace {

constexpr std::string_view kCacheFolder = "www";

}  // namespace

std::shared_ptr<Texture> WWWObject::Texture() const {
    return WWWManager::IsSuccessWWWObject(*this) ? ::Texture::Decode(www->Response().body) : nullptr;
}

bool WWWManager::LoadWWWAsync(std::string wwwPath, CallbackLoadComplete onCallback) {
    return LoadWWWAsync({.wwwPath = std::move(wwwPath), .onCallback = std::move(onCallback)});
}

bool WWWManager::LoadWWWAsync(WWWObject wwwObject) {
    wwwObject = Prepare(std::move(wwwObject));
    if (wwwObject.isMemory && m_wwwMemory.IsExist(wwwObject.privateKey)) {
        // What is kept already costs nothing, so it jumps the queue.
        wwwObject.priority = std::numeric_limits<int>::max();
        m_wwwLoading.m_vIdleList.push_front(std::move(wwwObject));
    } else {
        m_wwwLoading.Enqueue(std::move(wwwObject));
    }
    return true;
}

bool WWWManager::LoadTitleWWWAsync(std::string wwwPath, bool isRequest, CallbackLoadComplete onCallback,
                                   bool bTimeOut) {
    return LoadTitleWWWAsync({.wwwPath = std::move(wwwPath),
                              .onCallback = std::move(onCallback),
                              .isRequest = isRequest,
                              .isTimeCheck = bTimeOut});
}

bool WWWManager::LoadTitleWWWAsync(WWWObject wwwObject) {
    m_wwwTitleLoading.Enqueue(Prepare(std::move(wwwObject)));
    return true;
}

WWWObject WWWManager::Prepare(WWWObject wwwObject) {
    // Without a key of its own an object goes by the file name in its address, so "a/1.png" and
    // "b/1.png" share one kept copy. Callers set a key where the two must stay apart.
    if (wwwObject.privateKey.empty()) wwwObject.privateKey = GetFileName(wwwObject.wwwPath);
    if (wwwObject.isRequest) {
        // The pending form goes to the first posting object that is queued, not the first that
        // starts; clearing it keeps it out of the next one.
        wwwObject.postData = m_wwwRequest.PostData();
        wwwObject.headers = m_wwwRequest.Headers();
        m_wwwRequest.ClearPostData();
        m_wwwRequest.ClearHeaders();
    }
    return wwwObject;
}

bool WWWManager::IsSuccessWWWObject(const WWWObject& wwwObject) {
    return wwwObject.www && wwwObject.www->Response().IsSuccess();
}

// The flag is needed besides the erasing: Poll walks a copy of the list, so a download stopped by
// its own progress callback would still be queued for its answer. One that already waits in
// m_qCallback is still answered.
void WWWManager::StopWWW(std::string_view privateKey) {
    auto& running = m_wwwLoading.m_vLoadingList;
    const auto stopped = std::ranges::find(running, privateKey, [](const auto& each) { return each->privateKey; });
    if (stopped != running.end()) {
        (*stopped)->isStop = true;
        running.erase(stopped);
    }
    auto& waiting = m_wwwLoading.m_vIdleList;
    const auto dropped = std::ranges::find(waiting, privateKey, &WWWObject::privateKey);
    if (dropped != waiting.end()) waiting.erase(dropped);
}

void WWWManager::StopAllLoadWWW() {
    m_wwwLoading.Clear();
    m_wwwTitleLoading.Clear();
    m_qCallback.clear();
    m_qTitleCallback.clear();
}

bool WWWManager::IsTimeOut() const { return IsWWWLoading() && m_ignoreTimeScaleTimer.Elapsed() > timeout_time; }

// Compares the address as it was queued, without the base path.
float WWWManager::GetProgressWithPath(std::string_view wwwPath) const {
    for (const auto& running : m_wwwLoading.m_vLoadingList) {
        if (running->www && running->wwwPath == wwwPath) return running->www->Progress();
    }
    return 1;
}

std::shared_ptr<HttpTransfer> WWWManager::LoadMemoryObject(std::string_view privateKey) const {
    const WWWObject* kept = m_wwwMemory.Find(privateKey);
    return kept ? kept->www : nullptr;
}

WWWCache& WWWManager::Cache() {
    if (!m_wwwCache) m_wwwCache.emplace(Service<UserFolders>().cache / kCacheFolder);
    return *m_wwwCache;
}

void WWWManager::OnFrame() {
    // Callbacks come before polling, so what finishes in this frame is answered in the next at the
    // earliest. Each queue answers one object a frame: three finished files take three frames.
    CallOneBack(m_qTitleCallback);
    while (auto started = m_wwwTitleLoading.StartNext()) Start(*started, true);
    Poll(m_wwwTitleLoading, m_qTitleCallback, true);

    CallOneBack(m_qCallback);
    while (auto started = m_wwwLoading.StartNext()) Start(*started, false);
    Poll(m_wwwLoading, m_qCallback, false);
    TrackStopwatch();
}

void WWWManager::CallOneBack(std::deque<WWWObject>& callbacks) {
    if (callbacks.empty()) return;
    // Taken off the list first, because the callback may itself clear the list through
    // StopAllLoadWWW.
    WWWObject finished = std::move(callbacks.front());
    callbacks.pop_front();
    finished.onCallback(finished);
    // Otherwise the transfer goes with the object: a callback takes what it needs during the call.
    if (finished.isMemory && !finished.isTimeCheck && IsSuccessWWWObject(finished)) m_wwwMemory.Add(finished);
}

void WWWManager::Start(WWWObject& wwwObject, bool isTitle) {
    wwwObject.isTimeOut = false;
    wwwObject.startTime = Time().UnscaledNow();
    if (!isTitle) {
        // A kept copy answers even an object that did not ask to be kept.
        if (const WWWObject* kept = m_wwwMemory.Find(wwwObject.privateKey)) {
            wwwObject.www = kept->www;
            return;
        }
        if (Cache().IsExistFile(wwwObject.privateKey)) {
            wwwObject.www = ReadLocalFile(*Cache().CachePath(wwwObject.privateKey));
            return;
        }
    }
    // Addresses come from the server and the tables, so they go to the HTTP client alone: it reads no local file, and
    // its time-out keeps a stalled transfer from blocking the queue.
    HttpRequest request = isTitle ? HttpRequest{.url = AddressOf(wwwObject)} : BackgroundRequest(AddressOf(wwwObject));
    request.headers = wwwObject.headers;
    if (wwwObject.isRequest) request.body = wwwObject.postData;
    wwwObject.www = Service<HttpClient>().Start(request);
}

std::string WWWManager::AddressOf(const WWWObject& wwwObject) const {
    const std::string& path = wwwObject.wwwPath;
    const bool hasScheme = path.find("http://") != std::string::npos || path.find("https://") != std::string::npos ||
                           path.find("file://") != std::string::npos;
    // Nothing is put between the two: "data" and "1.png" give "data1.png", so one of them has to
    // bring the slash.
    return hasScheme ? path : m_baseWebPath + path;
}

void WWWManager::Poll(WWWLoading& loading, std::deque<WWWObject>& callbacks, bool isTitle) {
    for (const std::shared_ptr<WWWObject>& running : std::vector(loading.m_vLoadingList)) {
        const bool isDone = running->www->IsDone();
        // A transfer that is done counts as finished, however late. Otherwise a time-checked title
        // download is dropped at 30 seconds, and without its transfer IsSuccessWWWObject answers
        // false.
        const bool isTimeOut = isTitle && running->isTimeCheck && !isDone &&
                               Time().UnscaledNow() - running->startTime >= _cfTimeOutMaxTime;
        if (!isTitle) running->progressCallBack(isDone ? 1 : running->www->Progress());
        if (!isDone && !isTimeOut) continue;
        if (isTimeOut) {
            running->isTimeOut = true;
            running->www.reset();
        }
        if (!isTitle) Finish(*running);
        loading.Finish(running);
        // Moving empties the object, so this comes last. Without a callback the object ends here
        // and does not reach the memory store, though Finish may have saved its file.
        if (!running->isStop && running->onCallback) callbacks.push_back(std::move(*running));
    }
}

void WWWManager::Finish(WWWObject& wwwObject) {
    const HttpResponse& response = wwwObject.www->Response();
    // What was read from the file cache is not written back, and failed or empty answers are not
    // saved.
    if (wwwObject.isSaveFile && response.IsSuccess() && !response.body.empty() &&
        !Cache().IsExistFile(wwwObject.privateKey)) {
        Cache().SaveCache(wwwObject.privateKey, response.body, false);
    }
}

void WWWManager::TrackStopwatch() {
    const int started = m_wwwLoading.TotalLoadingCount();
    // A higher total than in the last frame means that a download began, even one that has already
    // ended. The stopwatch stops in a later frame that brings no new one and finds nothing
    // running.
    if (started > m_lastTotalLoadinCount) {
        m_ignoreTimeScaleTimer.Play();
    } else if (!IsWWWLoading()) {
        m_ignoreTimeScaleTimer.Stop();
    }
    m_lastTotalLoadinCount = started;
}

// Time in the background does not count towards timeout_time. The title queue's limit runs from
// startTime and is not paused here.
void WWWManager::OnApplicationPause(bool paused) {
    if (!m_ignoreTimeScaleTimer.IsPlaying()) return;
    if (paused) {
        m_ignoreTimeScaleTimer.Pause();
    } else {
        m_ignoreTimeScaleTimer.Resume();
    }
}
