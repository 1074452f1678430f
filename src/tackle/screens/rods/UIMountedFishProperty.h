#pragma once

#include "core/SceneComponent.h"

class Label;
class Sprite;
class TextureWidget;
struct CRefFish;
struct LoadedAsset;

/// One fish whose lure carries the selected rod: its name, its icon (its map's, for a map's own lure) and backs of its
/// grade.
class UIMountedFishProperty : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void SetFishinfo(const CRefFish& info);

private:
    void OnLoadAssetBundle(const LoadedAsset& loaded);

    Ref<Label> m_FishName;
    Ref<TextureWidget> m_FishImage, m_MapImage;
    Ref<Sprite> m_GradeBack, m_GradeGradationBack;
};
