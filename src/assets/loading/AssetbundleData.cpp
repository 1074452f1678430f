/*
 * Ties what is made from a bundle to the bundle's own life: scripted copies are kept by asset
 * name, and the added scene is destroyed along with this object. Until `ReadyToParseScript` is
 * called, `CheckParsingScript` passes assets through unchanged.
 */
#include "assets/loading/AssetbundleData.h"

#include "assets/script/AssetIOUtil.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

AssetbundleData::AssetbundleData(BundleArchive archive, int version, SaveFlag saveFlag)
    : bundle(std::move(archive)), version(version), saveFlag(saveFlag) {}

AssetbundleData::~AssetbundleData() {
    if (m_scene) m_scene->Destroy();
}

std::shared_ptr<Asset> AssetbundleData::CheckParsingScript(const std::string& res_name,
                                                           const std::shared_ptr<Asset>& origin_asset) {
    const auto origin = std::dynamic_pointer_cast<Prefab>(origin_asset);
    if (!m_parsesScript || !origin) return origin_asset;
    if (std::shared_ptr<Asset> known = FindScriptedObject(res_name)) return known;

    Scene& scene = Scene::Instance();
    // The origin is switched off before it is copied, and it is not switched on again here.
    origin->Root().SetActive(false);
    const auto copy = std::make_shared<Prefab>(*origin->Instantiate(scene.Shelf()));
    copy->SetName(origin->Name());
    copy->Root().SetName(origin->Root().Name());
    try {
        // An origin that needs no copy is stored as its own answer, so the check is not repeated
        // for that name. When the check throws, nothing is stored, and the next request tries and
        // reports again.
        return m_dicScriptedObject[res_name] = AssetIOUtil::CheckScriptData(copy->Root()) ? copy : origin;
    } catch (const AssetIOUtil::MalformedScriptData& error) {
        scene.ReportFault("The script data of " + res_name + " is malformed: " + error.what());
        return nullptr;
    }
}

std::shared_ptr<Asset> AssetbundleData::FindScriptedObject(const std::string& res_name) const {
    const auto found = m_dicScriptedObject.find(res_name);
    return found == m_dicScriptedObject.end() ? nullptr : found->second;
}

void AssetbundleData::LoadScene() {
    if (m_scene) return;
    const auto prefab = std::dynamic_pointer_cast<Prefab>(bundle.LoadAsset(bundle.SceneName(), BundleEntryKind::Scene));
    // Without a scene prefab `m_scene` stays empty, so a later call tries again.
    if (prefab) m_scene = prefab->Instantiate(Scene::Instance().Root());
}
