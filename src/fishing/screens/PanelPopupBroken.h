#pragma once

#include "core/popups/UIPopupPanel.h"
#include "messages/Enums.h"

class Label;
class Sprite;
class TextureWidget;
class UIMastersFishStars;
struct LoadedAsset;

/// Offers a paid retry when a hooked fish is about to be lost. The fishing screen waits until it closes and then reads
/// `IsRehook`.
class PanelPopupBroken final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// The server took the payment: the retry stands and the popup closes.
    void OnReTryHookAck();
    void OnLoadAssetBundle(const LoadedAsset& loaded);

    /// The retry was bought; false on every opening.
    bool IsRehook = false;

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnClickFunction(SceneObject& go);

    Ref<SceneObject> btnClose, btnReplay;
    Ref<TextureWidget> textureFish;
    Ref<UIMastersFishStars> TargetFishStar;
    Ref<Label> labelGrade;
    Ref<Sprite> spriteGrade;
    Ref<Label> labelCost;
    Ref<Sprite> spriteCost;
    ECostType m_costType = ECostType::NONE;
    int m_costAmount = 0;
};
