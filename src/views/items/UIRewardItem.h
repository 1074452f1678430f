#pragma once

#include "core/SceneComponent.h"
#include "messages/Enums.h"

class Label;
class Texture;
class TextureWidget;
struct LoadedAsset;
enum class AssetEnum : int32_t;

/// One reward slot: the item's picture and amount. A tap opens the item's information popup.
class UIRewardItem final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Switches the slot on and shows the item. `Index` is the slot's place in its list.
    void SetItemImage(EItemType ItemType, int ItemKey, int ItemCnt, int Index = 0);

    EItemType ItemType() const { return m_ItemType; }
    int ItemKey() const { return m_ItemKey; }

private:
    void OnWake() override;
    void OnClickFunction(SceneObject& go);
    void SetImage();
    void ShowLocalTexture(std::string_view name, Ref<TextureWidget> target);
    void LoadBundleIcon(const std::string& assetID, AssetEnum type);
    void OnLoadIcon(const LoadedAsset& loaded, int request);
    void ShowTexture(Ref<TextureWidget> target, std::shared_ptr<Texture> texture);
    /// The widget for the kind of picture, or the plain icon when the layout has none.
    Ref<TextureWidget> Target(Ref<TextureWidget> preferred) const { return preferred ? preferred : TextureIcon; }

    Ref<TextureWidget> TextureIcon;
    Ref<Label> LabelAmount;
    Ref<TextureWidget> TexturePack;
    Ref<TextureWidget> TextureGoods;
    Ref<TextureWidget> TextureBooster;
    Ref<TextureWidget> TextureEquip;
    /// Stands in while the item has no picture, or its picture is on its way.
    Ref<SceneObject> m_placeholder;

    EItemType m_ItemType = EItemType::NONE;
    int m_ItemKey = 0;
    int m_ItemAmount = 0;
    /// Counts the items shown, so that a picture that comes late for an earlier item is dropped.
    int m_shownItem = 0;
};
