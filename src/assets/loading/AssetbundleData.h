#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/bundles/AssetBundle.h"
#include "assets/loading/SaveFlag.h"

/// A bundle in memory with what was made from it. All of that goes when the last holder lets go.
class AssetbundleData {
public:
    AssetbundleData(BundleArchive archive, int version, SaveFlag saveFlag);
    ~AssetbundleData();

    /// From now on, objects that carry script data get a scripted copy.
    void ReadyToParseScript() { m_parsesScript = true; }
    /// The scripted copy of `origin_asset`, made on first use, or the asset itself when it needs none. Null when its
    /// script data is malformed, which is reported as a fault.
    std::shared_ptr<Asset> CheckParsingScript(const std::string& res_name, const std::shared_ptr<Asset>& origin_asset);
    /// What `CheckParsingScript` gave for that name; null when it has not been asked.
    std::shared_ptr<Asset> FindScriptedObject(const std::string& res_name) const;

    /// Adds the bundle's scene to the running one, unless it is there.
    void LoadScene();

    AssetBundle bundle;
    const int version;
    SaveFlag saveFlag;

private:
    bool m_parsesScript = false;
    std::map<std::string, std::shared_ptr<Asset>> m_dicScriptedObject;
    Ref<SceneObject> m_scene;
};
