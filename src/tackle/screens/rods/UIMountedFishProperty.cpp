/*
 * Shows one fish with its name, grade colours and either a fish or a map picture. SetFishinfo
 * decides which picture applies, requests it and shows the matching widget at once. The texture
 * follows through OnLoadAssetBundle, which picks its widget by the type of the loaded asset, so
 * the one callback serves both requests.
 */
#include "tackle/screens/rods/UIMountedFishProperty.h"

#include <array>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"
#include "views/lures/LureLook.h"

namespace {

// Both colours are written as 0xRRGGBB, the back first and then its gradation.
struct GradeBacks {
    int back, gradation;
};
/// By grade, from normal to legendary.
constexpr std::array<GradeBacks, 5> kBacks{GradeBacks{0x848383, 0xA39A93}, GradeBacks{0x61AB50, 0x7FD24F},
                                           GradeBacks{0x5996DB, 0x7CC4E6}, GradeBacks{0x9D3EF2, 0xC460F7},
                                           GradeBacks{0xCD3623, 0xE79C5A}};

}  // namespace

void UIMountedFishProperty::Bind(Binder& bind) {
    bind(FIELD(m_FishName), FIELD(m_FishImage), FIELD(m_MapImage), FIELD(m_GradeBack), FIELD(m_GradeGradationBack));
}

void UIMountedFishProperty::SetFishinfo(const CRefFish& info) {
    m_FishName->SetText(Localize(info.Name));
    const bool mapLure = LureLook::IsMapLure(info);
    if (mapLure) {
        // A map's own lure takes its picture from the map's row, so without that row no load is
        // requested.
        if (const CRefMap* map = DataManager::Instance().GetMapInfo(info.MapID)) {
            ResourceManager::AssetBundleLoad(map->AssetID, AssetEnum::MapIcon,
                                             {this, &UIMountedFishProperty::OnLoadAssetBundle});
        }
    } else {
        ResourceManager::AssetBundleLoad(info.AssetID, AssetEnum::FishIcon,
                                         {this, &UIMountedFishProperty::OnLoadAssetBundle});
    }
    m_FishImage->SetActive(!mapLure);
    m_MapImage->SetActive(mapLure);
    // The table is indexed from 0, so grade 5 reads index 4, the last pair. This check keeps other
    // grades from reading outside it.
    if (info.Grade < 1 || info.Grade > kBacks.size()) return;
    m_GradeBack->SetColor(Color::FromHex(kBacks[info.Grade - 1].back));
    m_GradeGradationBack->SetColor(Color::FromHex(kBacks[info.Grade - 1].gradation));
}

void UIMountedFishProperty::OnLoadAssetBundle(const LoadedAsset& loaded) {
    const auto texture = loaded.AsTexture();
    // A load that brought no texture leaves both widgets as they are.
    if (!texture) return;
    if (loaded.type == AssetEnum::MapIcon) m_MapImage->SetTexture(texture);
    if (loaded.type == AssetEnum::FishIcon) m_FishImage->SetTexture(texture);
}
