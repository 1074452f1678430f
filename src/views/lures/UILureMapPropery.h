#pragma once

#include <string>
#include <vector>

#include "assets/AssetEnum.h"
#include "core/SceneComponent.h"
#include "views/DownloadTally.h"

class Label;
class Sprite;
class TextureWidget;
struct CRefMap;
struct LoadedAsset;

/// One map tab: the map's name and icon, its lock with the level that opens it, the selected mark and a download bar.
/// A tap first fetches the map's places that are not cached yet and only then reports the choice, once.
class UILureMapPropery : public SceneComponent {
public:
    using ClickAction = Callback<int, uint8_t>;

    void Bind(Binder& bind) override;

    int MapIndex() const { return m_MapIndex; }
    uint8_t MapID() const { return m_MapID; }
    void SetSelect(bool isActive);
    /// Fills the tab for `map` at `index`; a refresh keeps the selected mark. `action` gets (index, map id).
    void SetMapInfo(const CRefMap* map, int index, ClickAction action, bool isRefresh);
    /// Bound to the tab's own object.
    void OnClickFunction(SceneObject& go);
    /// A bundle's download has advanced; at 1 it has finished.
    void OnLoadAssetBundleProgress(const std::string& name, float progress);
    void OnLoadAssetBundle(const LoadedAsset& loaded);

protected:
    void OnWake() override;

private:
    void Report();
    Routine LoadIcon(std::string assetID, int frames);

    int m_MapIndex = 0;
    uint8_t m_MapID = 0;
    ClickAction m_OnCliCkAction;
    std::vector<AssetData> m_assetDataList;
    int m_downloadMaxCount = 0;
    /// A tap during a download starts the count again, so the choice is reported once, when the last tap's bundles
    /// have all arrived.
    DownloadTally m_downloads;
    /// The map whose picture the tab shows.
    uint8_t m_iconMap = 0;
    RoutineHandle m_iconLoad;

    Ref<Label> m_StageName;
    Ref<Label> m_LockName;
    Ref<Label> m_UnLockLevel;
    Ref<SceneObject> m_SelectObj;
    Ref<SceneObject> m_NoneObj;
    Ref<SceneObject> m_LockObj;
    Ref<Sprite> m_DownloadBar;
    Ref<TextureWidget> m_MapTexture;
};
