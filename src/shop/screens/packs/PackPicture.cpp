/*
 * Looks up a pack's asset name in the table that isTutorial selects, then loads the picture and
 * sets it when it arrives.
 */
#include "shop/screens/packs/PackPicture.h"

#include <string>

#include "assets/ResourceManager.h"
#include "core/SceneComponent.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"

void ShowPackPicture(SceneComponent& owner, Ref<TextureWidget> picture, int packID, bool isTutorial) {
    const DataManager& data = DataManager::Instance();
    std::string asset;
    if (isTutorial) {
        if (const CRefTutorialPack* row = data.GetTutorialPack(packID)) asset = row->AssetID;
    } else if (const CRefPack* row = data.GetPack(packID)) {
        asset = row->AssetID;
    }
    if (asset.empty()) return;
    // The load can finish after this function has returned, so the lambda holds its own copy of
    // the Ref. A result that is no texture leaves the picture alone.
    ResourceManager::AssetBundleLoad(asset, AssetEnum::PackIcon, {&owner, [picture](const LoadedAsset& loaded) {
                                                                      if (auto texture = loaded.AsTexture())
                                                                          picture->SetTexture(texture);
                                                                  }});
}
