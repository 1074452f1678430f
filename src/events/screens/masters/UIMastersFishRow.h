#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

class Label;
class TextureWidget;
class UIMastersFishStars;
struct CMastersRankingFishInfo;
struct CRefFish;
struct LoadedAsset;

/// One goal fish of the masters: its picture and name, owned or not, and the player's best catch of it. A tap leads
/// to the fish's lure.
class UIMastersFishRow final : public Component {
public:
    void Bind(Binder& bind) override;

    void SetFish(const CRefFish& refFish, const CMastersRankingFishInfo* fishInfo);
    /// The empty look; the row forgets its fish.
    void Empty();
    void SetClosePopupEvent(Callback<> onClose) { m_onClosePopup = std::move(onClose); }

    const CRefFish* Fish() const { return m_refFish; }

private:
    void OnWake() override;
    void OnClick();
    void OnLoadIcon(const LoadedAsset& loaded, int request);

    Ref<SceneObject> RootWidget;
    Ref<SceneObject> BtnOpenFishPopup;
    Ref<SceneObject> GoEmpty;
    Ref<SceneObject> GoOFF;
    Ref<TextureWidget> TextureFish_OFF;
    Ref<Label> LaeblFishName_OFF;
    Ref<SceneObject> GoDontCatch;
    Ref<SceneObject> GoOn;
    Ref<TextureWidget> TextureFish;
    Ref<Label> LaeblFishName;
    Ref<UIMastersFishStars> StarList;
    Ref<Label> LabelPoint;
    Ref<SceneObject> GoCatch;

    const CRefFish* m_refFish = nullptr;
    Callback<> m_onClosePopup;
    int m_shown = 0;
};
