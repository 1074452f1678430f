#include "assets/WWWManager.h"

#include <algorithm>

#include "assets/lists/AssetNames.h"
#include "engine/render/Texture.h"
#include "net/HttpClient.h"

std::shared_ptr<Texture> WWWManager::WWWObject::Texture() const {
    return IsSuccessWWWObject(*this) ? ::Texture::Decode(www->Response().body) : nullptr;
}

bool WWWManager::LoadWWWAsync(std::string wwwPath, CallbackLoadComplete onCallback) {
    return LoadWWWAsync({.wwwPath = std::move(wwwPath), .onCallback = std::move(onCallback)});
}

bool WWWManager::LoadWWWAsync(WWWObject wwwObject) {
    if (wwwObject.privateKey.empty()) wwwObject.privateKey = GetFileName(wwwObject.wwwPath);
    const auto firstLower =
        std::ranges::find_if(m_vIdleList, [&](const WWWObject& each) { return each.priority < wwwObject.priority; });
    m_vIdleList.insert(firstLower, std::move(wwwObject));
    return true;
}

bool WWWManager::IsSuccessWWWObject(const WWWObject& wwwObject) {
    return wwwObject.www && wwwObject.www->Response().IsSuccess();
}

void WWWManager::StopWWW(std::string_view privateKey) {
    if (m_loading && m_loading->privateKey == privateKey) m_loading.reset();
    const auto waiting = std::ranges::find(m_vIdleList, privateKey, &WWWObject::privateKey);
    if (waiting != m_vIdleList.end()) m_vIdleList.erase(waiting);
}

void WWWManager::StopAllLoadWWW() {
    m_vIdleList.clear();
    m_loading.reset();
    m_qCallback.clear();
}

float WWWManager::GetProgressWithPath(std::string_view wwwPath) const {
    return m_loading && m_loading->wwwPath == wwwPath ? m_loading->www->Progress() : 1;
}

void WWWManager::OnFrame() {
    CallOneBack();
    StartNext();
    PollRunning();
}

void WWWManager::CallOneBack() {
    if (m_qCallback.empty()) return;
    const WWWObject finished = std::move(m_qCallback.front());
    m_qCallback.pop_front();
    finished.onCallback(finished);
}

void WWWManager::StartNext() {
    if (m_loading || m_vIdleList.empty()) return;
    m_loading = std::make_shared<WWWObject>(std::move(m_vIdleList.front()));
    m_vIdleList.pop_front();
    // Addresses come from the server and the tables, so they go to the HTTP client alone: it reads no local file, and
    // its time-out keeps a stalled transfer from blocking the queue.
    m_loading->www = Service<HttpClient>().Start({.url = m_loading->wwwPath});
}

void WWWManager::PollRunning() {
    const std::shared_ptr<WWWObject> running = m_loading;
    if (!running) return;
    const bool isDone = running->www->IsDone();
    running->progressCallBack(isDone ? 1 : running->www->Progress());
    const bool wasStopped = m_loading != running;
    if (!isDone || wasStopped) return;
    if (running->onCallback) m_qCallback.push_back(std::move(*running));
    m_loading.reset();
}
