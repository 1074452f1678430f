#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "views/events/ItemRewardInfo.h"

class Label;
class Texture;
class TextureWidget;
struct LoadedAsset;
enum class AssetEnum : int32_t;

/// One reward of an event: the item's picture, one of four kinds, over its amount.
class UIEventRewardItemSlot final : public Component {
public:
    void Bind(Binder& bind) override;

    /// No item hides the slot; an item shows it and draws it.
    void InitItem(const std::optional<ItemRewardInfo>& itemInfo);
    void InitItem(EItemType itemType, int itemKey, int itemAmount);
    void Hide() { SetActive(false); }

private:
    void ShowLocal(std::string_view name, const Ref<TextureWidget>& target);
    void LoadBundleIcon(const std::string& assetID, AssetEnum type);
    void OnLoadIcon(const LoadedAsset& loaded, int request);

    Ref<TextureWidget> texturePack;
    Ref<TextureWidget> textureMenory;
    Ref<TextureWidget> textureBooster;
    Ref<TextureWidget> textureEquipment;
    Ref<Label> labelAmount;

    /// Counts the items drawn, so that a picture that comes late for an earlier item is dropped.
    int m_drawn = 0;
};
