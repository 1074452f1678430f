#pragma once

#include "engine/scene/Component.h"

class Camera;
class FishBase;
class Label;
class TextureWidget;
class UIMastersFishStars;
struct CRefFish;
struct LoadedAsset;

/// The rush's goal fish: its model turning in a picture of its own, its name and stars, and whether the player has
/// its lure. The model is drawn by a camera of the card's own, away from every other.
class UIFishRushTarget final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Shows the fish, its model and its name; the picture is a silhouette while the player lacks its lure.
    void SetFish(const CRefFish& fish, bool ownsLure);
    /// No fish: no name, no picture and no model.
    void ClearFish();
    void SetStars(int count);
    void ShowNoLure(bool show);
    /// The model is drawn only while the popup shows.
    void DrawModel(bool isOn);

    Ref<SceneObject> FishButton() const { return BtnFish; }
    const CRefFish* ShownFish() const { return m_refFish; }
    bool HasModel() const { return static_cast<bool>(m_FishBase); }

private:
    void OnLoadModel(const LoadedAsset& loaded);

    Ref<TextureWidget> TextureTargetFish;
    Ref<SceneObject> m_FishParent;
    Ref<Camera> CameraFish;
    Ref<Label> LabelTargetFish;
    Ref<UIMastersFishStars> TargetFishStar;
    Ref<SceneObject> BtnFish;
    Ref<SceneObject> GoNotHaveFish;

    Ref<SceneObject> m_FishModel;
    Ref<FishBase> m_FishBase;
    const CRefFish* m_refFish = nullptr;
    std::string m_modelAsset;
};
