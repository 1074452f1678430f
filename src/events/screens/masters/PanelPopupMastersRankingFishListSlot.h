#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;
class TextureWidget;
class UIMastersFishStars;
struct CMastersRankingFishInfo;
struct LoadedAsset;

/// One fish of a ranked player's list: its picture and name, the rod it was caught with, its stars and its points.
class PanelPopupMastersRankingFishListSlot final : public Component {
public:
    void Bind(Binder& bind) override;

    /// No entry hides the slot.
    void Show(const CMastersRankingFishInfo* fishInfo);
    void Hide() { SetActive(false); }

private:
    void OnLoadFish(const LoadedAsset& loaded, int request);
    void OnLoadRod(const LoadedAsset& loaded, int request);

    Ref<TextureWidget> TextureLure;
    Ref<Label> LabelName;
    Ref<Sprite> SpriteEquipGrade;
    Ref<Label> LabelEquipLevel;
    Ref<TextureWidget> TextureEquip;
    Ref<SceneObject> BtnEquip;
    Ref<UIMastersFishStars> FishStar;
    Ref<Label> LabelPoint;
    Ref<Sprite> SpriteBack;

    /// Counts the fish shown, so that a picture that comes late for an earlier one is dropped.
    int m_shown = 0;
};
