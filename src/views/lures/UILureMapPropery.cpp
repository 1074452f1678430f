/*
 * Fills one map tab and turns a tap on it into a reported choice. `SetMapInfo` stores the index,
 * the map id and the callback that `Report` later uses, so it has to run before a tap can report.
 * A tap asks `AssetManager` for the map's places: with nothing queued the choice goes out at once,
 * otherwise the progress calls feed `m_downloads`, which tells when to report. The icon takes its
 * own path and arrives in `OnLoadAssetBundle`.
 */
#include "views/lures/UILureMapPropery.h"

#include "assets/AssetManager.h"
#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/AccountManager.h"
#include "refdata/tables/CReferenceManager.h"

void UILureMapPropery::Bind(Binder& bind) {
    bind(FIELD(m_StageName), FIELD(m_LockName), FIELD(m_UnLockLevel), FIELD(m_SelectObj), FIELD(m_NoneObj),
         FIELD(m_LockObj), FIELD(m_DownloadBar), FIELD(m_MapTexture));
}

void UILureMapPropery::OnWake() {
    Object().OnClick(this, &UILureMapPropery::OnClickFunction);
    m_DownloadBar->SetActive(false);
}

void UILureMapPropery::SetSelect(bool isActive) { m_SelectObj->SetActive(isActive); }

void UILureMapPropery::SetMapInfo(const CRefMap* map, int index, ClickAction action, bool isRefresh) {
    if (!map) return;
    if (!isRefresh) SetSelect(false);
    m_MapIndex = index;
    m_MapID = map->ID;
    m_OnCliCkAction = std::move(action);
    // The open state picks which of the two labels gets the name; the other one keeps its text.
    const bool isOpen = AccountManager::Instance().IsOpenMap(map->ID);
    (isOpen ? m_StageName : m_LockName)->SetText(Localize(map->Name));
    m_LockObj->SetActive(!isOpen);
    m_NoneObj->SetActive(isOpen);
    if (!isOpen) m_UnLockLevel->SetText(std::to_string(map->ReqLevel));
    // Gathered only while the list is empty, so that a refresh does not append the same places
    // again.
    if (m_assetDataList.empty()) {
        const CReferenceManager& tables = CReferenceManager::Instance();
        if (const auto* stops = tables.FindRefMapPlaceGroup(map->ID)) {
            for (const CRefMapPlaceGroup* stop : *stops) {
                if (const CRefPlace* place = tables.FindRefPlace(stop->PlaceID)) {
                    m_assetDataList.push_back({.Name = place->PlaceAssetID, .Type = AssetEnum::Place});
                }
            }
        }
    }
    // `m_iconMap` is set only when a texture has arrived, so a refresh skips a picture that is
    // already shown but asks again after a load that brought none.
    if (m_iconMap == map->ID) return;
    // A screen that opens with its tabs shows their pictures a frame apart, so that the frame that builds the screen
    // does not also unpack every picture.
    if (ActiveInHierarchy()) {
        // The tab at index 0 waits one frame, the one at index 3 waits four.
        m_iconLoad = StartRoutine(LoadIcon(map->AssetID, index + 1));
    } else {
        ResourceManager::AssetBundleLoad(map->AssetID, AssetEnum::MapIcon,
                                         {this, &UILureMapPropery::OnLoadAssetBundle});
    }
}

// The id is taken by value because the coroutine goes on after its caller's string may be gone.
Routine UILureMapPropery::LoadIcon(std::string assetID, int frames) {
    while (frames-- > 0) co_await NextFrame{};
    ResourceManager::AssetBundleLoad(assetID, AssetEnum::MapIcon, {this, &UILureMapPropery::OnLoadAssetBundle});
}

void UILureMapPropery::OnClickFunction(SceneObject& go) {
    if (&go != &Object()) return;
    const bool isQueued = AssetManager::Instance().CheckAssetData(m_assetDataList, m_downloadMaxCount,
                                                                  {this, &UILureMapPropery::OnLoadAssetBundleProgress});
    // With nothing queued the tally restarts at 0 and the choice is reported below, without
    // waiting for a progress call.
    m_downloads.Start(isQueued ? m_downloadMaxCount : 0);
    m_DownloadBar->SetFillAmount(0);
    m_DownloadBar->SetActive(isQueued);
    if (!isQueued) Report();
}

void UILureMapPropery::OnLoadAssetBundleProgress(const std::string& name, float progress) {
    const bool isComplete = m_downloads.Report(name, progress);
    // Updated before the early return, so that the bar moves on each report and not just on the
    // last.
    m_DownloadBar->SetFillAmount(m_downloads.Fill());
    if (!isComplete) return;
    m_DownloadBar->SetActive(false);
    Report();
}

void UILureMapPropery::OnLoadAssetBundle(const LoadedAsset& loaded) {
    if (auto texture = loaded.AsTexture()) {
        m_iconMap = m_MapID;
        m_MapTexture->SetTexture(std::move(texture));
        m_MapTexture->SetActive(true);
    }
}

void UILureMapPropery::Report() { m_OnCliCkAction(m_MapIndex, m_MapID); }
