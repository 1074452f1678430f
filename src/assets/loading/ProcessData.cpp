/*
 * Keeps the callbacks that wait for one bundle and hands each its asset, or null. A callback
 * leaves the list before it runs, so it can add requests or cause further answers without being
 * called twice.
 */
#include "assets/loading/ProcessData.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

void ProcessData::AddCallback(const ResName& asset, const std::string& file_name, AssetLoading callback) {
    // Two callbacks for the same asset share one entry here, so it is loaded once.
    if (std::ranges::find(listResNames, asset) == listResNames.end()) listResNames.push_back(asset);
    CallbackData data{asset, file_name, std::move(callback)};
    if (std::ranges::find(m_callbacks, data) == m_callbacks.end()) m_callbacks.push_back(std::move(data));
}

void ProcessData::Execute(const std::string& res_name, const std::shared_ptr<Asset>& asset) {
    // Both keys copy the name before anything is answered, because `FailRemaining` passes a name
    // that lives inside the callback list.
    const ResName object{res_name, BundleEntryKind::Object};
    const ResName texture{res_name, BundleEntryKind::Texture};
    Answer(object, std::dynamic_pointer_cast<Prefab>(asset));
    Answer(texture, std::dynamic_pointer_cast<Texture>(asset));
}

// Ends only if the waiting requests are for objects or textures, the two kinds that `Execute`
// answers.
void ProcessData::FailRemaining() {
    while (HasCallbacks()) Execute(m_callbacks.front().asset.name, nullptr);
}

void ProcessData::Answer(const ResName& wanted, const std::shared_ptr<Asset>& asset) {
    // A callback may record further ones, so the search starts anew after each.
    while (true) {
        const auto found = std::ranges::find(m_callbacks, wanted, &CallbackData::asset);
        if (found == m_callbacks.end()) return;
        const CallbackData data = std::move(*found);
        m_callbacks.erase(found);
        Scene::Instance().Guarded([&] { data.callback(data.file_name, asset); });
    }
}
