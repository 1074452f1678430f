/*
 * Keeps one record per requested asset, with the loaded object and the callers that wait for it.
 * General assets stay in a map, fish in a table of limited size and the place in a single slot, so
 * that only fish and places are released again. Each request joins its record's list; a loaded
 * object answers at once, otherwise AssetManager is asked and OnCompleteAssetBundleLoad answers
 * every record of that name. When a bundle gives nothing, the record's default from the built-in
 * resources takes its place.
 */
#include "assets/ResourceManager.h"

#include <algorithm>

#include "assets/AssetManager.h"
#include "engine/content/AssetLibrary.h"
#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "refdata/DataManager.h"

std::shared_ptr<Texture> LoadedAsset::AsTexture() const { return std::dynamic_pointer_cast<Texture>(obj); }

std::shared_ptr<Prefab> LoadedAsset::AsPrefab() const { return std::dynamic_pointer_cast<Prefab>(obj); }

std::shared_ptr<Asset> ResourceManager::Load(std::string_view path) {
    // An empty path gives null, which the completion relies on for records that have no default.
    return path.empty() ? nullptr : Resources().Load({}, path);
}

std::shared_ptr<Texture> ResourceManager::LoadTexture(std::string_view path) {
    return std::dynamic_pointer_cast<Texture>(Load(path));
}

std::shared_ptr<Texture> ResourceManager::LoadIcon(std::string_view name) {
    return LoadTexture(std::string(ICON_PATH).append("/").append(name));
}

std::string ResourceManager::GetAssetName(const std::string& name, AssetEnum type) {
    // Icons of models have names of their own: "Carp" as FishIcon is looked up as "Carp_Icon", but
    // as Fish it stays "Carp".
    const bool isModelIcon = type == AssetEnum::FishIcon || type == AssetEnum::RodIcon;
    return AssetManager::Instance().Catalog().GetFullAssetNameFromLookup(isModelIcon ? name + "_Icon" : name);
}

void ResourceManager::AssetBundleLoad(const std::string& name, AssetEnum type, AssetCallback callback,
                                      const AssetRequest& request) {
    const std::string fullName = GetAssetName(name, type);
    if (fullName.empty()) return AnswerEmptyName(type, callback, request);

    Record& record = Instance().m_AssetBundleLoadObject[fullName];
    // The first request for a name sets the default; a different default in a later request has no
    // effect while the record lives.
    if (!record) record = NewRecord(fullName, type, request);
    Instance().Request(record, SaveFlag::Global, std::move(callback), request);
}

void ResourceManager::FishAssetBudnleLoad(const std::string& name, AssetCallback callback,
                                          const AssetRequest& request) {
    if (name.empty()) return AnswerEmptyName(AssetEnum::Fish, callback, request);

    // Fish are found by the name as given, without the catalog lookup that general assets go
    // through.
    Record record = Instance().FindFish(name);
    if (!record) record = Instance().AddFish(NewRecord(name, AssetEnum::Fish, request));
    // Rotation lets ClearAsset release the bundle when the fish is evicted, unlike the Global flag
    // of general assets.
    Instance().Request(record, SaveFlag::Rotation, std::move(callback), request);
}

void ResourceManager::PlaceAssetBudnleLoad(const std::string& name, AssetCallback callback,
                                           const AssetRequest& request) {
    if (name.empty()) return AnswerEmptyName(AssetEnum::Place, callback, request);

    Record& slot = Instance().m_PlaceAssetBudnleLoadObject;
    if (!slot || slot->m_Name != name) {
        const Record previous = std::exchange(slot, NewRecord(name, AssetEnum::Place, request));
        if (previous) {
            // Callers still waiting for the previous place move to the new record and are answered
            // with the new place. When the old bundle does arrive, no record of that name is left
            // in the slot.
            slot->m_CallbackList = std::exchange(previous->m_CallbackList, {});
            AssetManager::Instance().ClearAsset(previous->m_Name);
        }
    }
    Instance().Request(slot, SaveFlag::Rotation, std::move(callback), request);
}

ResourceManager::Record ResourceManager::NewRecord(const std::string& name, AssetEnum type,
                                                   const AssetRequest& request) {
    return std::make_shared<AssetbundleInfos>(AssetbundleInfos{name, request.defaultID, type});
}

void ResourceManager::AnswerEmptyName(AssetEnum type, const AssetCallback& callback, const AssetRequest& request) {
    // Without a default there is no answer at all. With one, the answer comes within the call and
    // its first field is true, where AnswerWaiting gives false.
    if (callback && !request.defaultID.empty()) callback({true, request.return_name, type, Load(request.defaultID)});
}

void ResourceManager::AnswerWaiting(const Record& record) {
    // The list is emptied before the first call. A callback that asks again then adds to a fresh
    // list, and nobody is answered twice.
    for (const AssetbundleInfoCallback& caller : std::exchange(record->m_CallbackList, {})) {
        const std::string& name = caller.m_ReturnName.empty() ? record->m_Name : caller.m_ReturnName;
        Scene::Instance().Guarded([&] { caller.m_CallBack({false, name, record->m_AssetBundleType, record->m_Obj}); });
    }
}

// The record is taken by value: the completion can run within the load call and remove it from its
// table, while its name is still in use here.
void ResourceManager::Request(Record record, SaveFlag saveFlag, AssetCallback callback, const AssetRequest& request) {
    // Queued even when the object is already there, so that both cases are answered by
    // AnswerWaiting.
    record->m_CallbackList.push_back({request.return_name, std::move(callback)});
    if (record->m_Obj) return AnswerWaiting(record);

    const AssetLoading completion(this, &ResourceManager::OnCompleteAssetBundleLoad);
    if (AssetType::GetType(record->m_AssetBundleType) == BundleEntryKind::Texture) {
        AssetManager::Instance().LoadImage(record->m_Name, completion,
                                           {.save_type = saveFlag, .load_first = request.is_first});
    } else {
        AssetManager::Instance().LoadSceneObject(record->m_Name, completion,
                                                 {saveFlag, request.parse_attached_script, request.is_first});
    }
}

void ResourceManager::OnCompleteAssetBundleLoad(const std::string& name, const std::shared_ptr<Asset>& obj) {
    const auto general = m_AssetBundleLoadObject.find(name);
    // Evicted fish are included, since their callers are still waiting although the fish table no
    // longer holds them.
    std::vector<Record> records = m_evictedFish;
    records.insert(records.end(), {general == m_AssetBundleLoadObject.end() ? nullptr : general->second,
                                   m_PlaceAssetBudnleLoadObject, FindFish(name)});
    // One name can have records in several tables, and this completion settles them all.
    std::erase_if(records, [&](const Record& record) { return !record || record->m_Name != name; });

    // An eviction could not release a bundle that was still on its way.
    const bool wasEvicted = std::erase_if(m_evictedFish, [&](const Record& each) { return each->m_Name == name; }) > 0;
    // If the fish was asked for again after its eviction, a new record needs the bundle, so it is
    // kept.
    if (wasEvicted && !FindFish(name)) AssetManager::Instance().ClearAsset(name);

    // The tables are settled before the first callback, which may ask again.
    for (const Record& record : records) {
        record->m_Obj = obj ? obj : Load(record->m_DefaultName);
        // With neither asset nor default the record is dropped, so that the next request tries
        // afresh. Its callers are still answered below, with a null object.
        if (!record->m_Obj) Forget(record);
    }
    for (const Record& record : records) AnswerWaiting(record);
}

void ResourceManager::Forget(const Record& record) {
    std::erase_if(m_AssetBundleLoadObject, [&](const auto& entry) { return entry.second == record; });
    if (m_PlaceAssetBudnleLoadObject == record) m_PlaceAssetBudnleLoadObject = nullptr;
    const auto slot = std::ranges::find(m_FishAssetBudnleLoadObject, record);
    if (slot == m_FishAssetBudnleLoadObject.end()) return;
    // The slot is emptied and noted for reuse instead of erased, so the other fish keep their
    // positions.
    m_freeFishSlots.push_back(static_cast<size_t>(slot - m_FishAssetBudnleLoadObject.begin()));
    *slot = nullptr;
}

ResourceManager::Record ResourceManager::FindFish(const std::string& name) const {
    const auto found = std::ranges::find_if(m_FishAssetBudnleLoadObject,
                                            [&](const Record& record) { return record && record->m_Name == name; });
    return found == m_FishAssetBudnleLoadObject.end() ? nullptr : *found;
}

ResourceManager::Record ResourceManager::AddFish(Record record) {
    EvictFish();
    if (m_freeFishSlots.empty()) return m_FishAssetBudnleLoadObject.emplace_back(std::move(record));
    const size_t slot = m_freeFishSlots.back();
    m_freeFishSlots.pop_back();
    return m_FishAssetBudnleLoadObject[slot] = std::move(record);
}

void ResourceManager::EvictFish() {
    // A copy without the empty slots. It also keeps the evicted record alive, as Forget clears the
    // table's own pointer.
    std::vector<Record> held = m_FishAssetBudnleLoadObject;
    std::erase(held, nullptr);
    // The check runs before the new fish is added. With a count of 3 and no failed loads, four
    // fish are taken without eviction; the fifth replaces position 0, the sixth position 1, the
    // seventh position 2 and the eighth position 0 again. A negative count is treated as zero.
    if (std::ssize(held) <= std::max(FishMemoryCount(), 0)) return;

    const Record& evicted = held[static_cast<size_t>(m_fishRemoveIndex)];
    Forget(evicted);
    // Without an object the download may still be running, so the record is kept aside until the
    // completion answers its callers and releases the bundle.
    if (!evicted->m_Obj) m_evictedFish.push_back(evicted);
    AssetManager::Instance().ClearAsset(evicted->m_Name);
    if (++m_fishRemoveIndex >= FishMemoryCount()) m_fishRemoveIndex = 0;
}

int ResourceManager::FishMemoryCount() {
    // Zero stands for not read yet. The setting is read on first use and then remembered, but a
    // configured zero is read anew each time.
    if (m_fishMemoryCount == 0) {
        m_fishMemoryCount = DataManager::Instance().GetCommonConfig<int>(std::string(FISH_MEMORY_COUNT_KEY));
    }
    return m_fishMemoryCount;
}
