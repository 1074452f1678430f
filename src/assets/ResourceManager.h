#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetEnum.h"
#include "assets/loading/SaveFlag.h"
#include "base/World.h"

class Asset;
class Prefab;
class Texture;

/// The answer to a request for a bundle asset.
struct LoadedAsset {
    /// True only when an empty name was answered with the default resource.
    bool is_default = false;
    /// The request's `return_name`, or else the asset's full name.
    std::string name;
    AssetEnum type = AssetEnum::None;
    /// Null when nothing could be loaded.
    std::shared_ptr<Asset> obj;

    /// Null when the asset is of another kind.
    std::shared_ptr<Texture> AsTexture() const;
    /// Requested with `parse_attached_script`, the tree is switched off, and so are its copies.
    std::shared_ptr<Prefab> AsPrefab() const;
};

struct AssetRequest {
    /// Download and load ahead of the ordinary requests.
    bool is_first = false;
    /// Rebuild the components that the object carries as script data.
    bool parse_attached_script = false;
    /// The built-in resource to answer with when nothing can be loaded.
    std::string defaultID;
    std::string return_name;
};

/// Where screens and the fishing scene get pictures and models. All who ask for one name share one load.
///
///     ResourceManager::AssetBundleLoad(fish.AssetID, AssetEnum::FishIcon, {this, &Card::OnLoadAssetBundle});
///
/// The callback comes once: inside the call when the asset is at hand, else in a later frame. An empty name without a
/// default is never answered.
class ResourceManager : public Singleton<ResourceManager> {
public:
    using AssetCallback = Callback<const LoadedAsset&>;

    static constexpr std::string_view ICON_PATH = "UI/Textures";
    static constexpr std::string_view FISH_MEMORY_COUNT_KEY = "FishMemoryCount";

    /// A built-in resource, or null. The resource library keeps what it has loaded.
    static std::shared_ptr<Asset> Load(std::string_view path);
    static std::shared_ptr<Texture> LoadTexture(std::string_view path);
    /// The built-in item picture of that name, under `ICON_PATH`.
    static std::shared_ptr<Texture> LoadIcon(std::string_view name);

    /// The full name under which an asset of that kind is requested.
    static std::string GetAssetName(const std::string& name, AssetEnum type);

    /// An asset that stays for the rest of the run.
    static void AssetBundleLoad(const std::string& name, AssetEnum type, AssetCallback callback,
                                const AssetRequest& request = {});
    /// A fish model. A few are kept, and released in rotation.
    static void FishAssetBudnleLoad(const std::string& name, AssetCallback callback, const AssetRequest& request = {});
    /// A place. It releases the previous one, and those who still waited for that get this one.
    static void PlaceAssetBudnleLoad(const std::string& name, AssetCallback callback, const AssetRequest& request = {});

private:
    struct AssetbundleInfoCallback {
        std::string m_ReturnName;
        AssetCallback m_CallBack;
    };
    struct AssetbundleInfos {
        std::string m_Name;
        std::string m_DefaultName;
        AssetEnum m_AssetBundleType = AssetEnum::None;
        /// Null while the record waits for its answer.
        std::shared_ptr<Asset> m_Obj;
        std::vector<AssetbundleInfoCallback> m_CallbackList;
    };
    using Record = std::shared_ptr<AssetbundleInfos>;

    static Record NewRecord(const std::string& name, AssetEnum type, const AssetRequest& request);
    static void AnswerEmptyName(AssetEnum type, const AssetCallback& callback, const AssetRequest& request);
    static void AnswerWaiting(const Record& record);

    void Request(Record record, SaveFlag saveFlag, AssetCallback callback, const AssetRequest& request);
    void OnCompleteAssetBundleLoad(const std::string& name, const std::shared_ptr<Asset>& obj);
    void Forget(const Record& record);

    Record FindFish(const std::string& name) const;
    Record AddFish(Record record);
    void EvictFish();
    int FishMemoryCount();

    std::map<std::string, Record> m_AssetBundleLoadObject;
    Record m_PlaceAssetBudnleLoadObject;
    /// A removed record leaves its slot empty, and a new one takes the slot that was emptied last.
    std::vector<Record> m_FishAssetBudnleLoadObject;
    std::vector<size_t> m_freeFishSlots;
    /// Evicted before their answer came, which their callers still get.
    std::vector<Record> m_evictedFish;
    int m_fishMemoryCount = 0;
    int m_fishRemoveIndex = 0;
};
