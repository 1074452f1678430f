/*
 * Registers the asset components in one call, so that a registry can create them when a layout
 * names them.
 */
#include "assets/AssetComponents.h"

#include "assets/components/SceneAssetBundleLightmaps.h"
#include "assets/components/WaterShader.h"
#include "assets/script/AssetBundleEtcData.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterAssetComponents(ComponentRegistry& registry) {
    registry.Add<AssetBundleEtcData, SceneAssetBundleLightmaps, WaterShader>();
}
