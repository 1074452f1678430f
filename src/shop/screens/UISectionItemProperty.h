#pragma once

#include <optional>

#include "core/SceneComponent.h"
#include "messages/ShopMessages.h"

class Label;
class Sprite;
class TextureWidget;
struct CRefShopProduct;
struct LoadedAsset;

/// One product of a shop section: its picture, name, amount, badge, how many purchases are left, and the button of
/// its price, which buys it or, for a booster bundle, opens the booster buy popup.
class UISectionItemProperty final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Fills the item from a product of the reference data, which outlives it.
    void InitItem(const CRefShopProduct& product);

    /// Fills the item from a slot of the lure curation, priced for whether the player owns the lure.
    void InitCurationItem(const CCurationSlotInfo& slot);

    const CRefShopProduct* Product() const { return m_Myinfo; }
    /// The price that a curation slot asks: a lure not yet owned costs extra cards' worth.
    static int64_t CurationPrice(int unit, int cards, bool isOwned, int newFishMultiplier);

private:
    void OnWake() override;
    void OnClickFunction(SceneObject& go);
    void SetPriceButtons(const CRefShopProduct& product);
    void SetPurchaseLeft(const CRefShopProduct& product);
    void SetPicture(const CRefShopProduct& product);
    void OnLoadIcon(const LoadedAsset& loaded);

    const CRefShopProduct* m_Myinfo = nullptr;
    std::optional<CCurationSlotInfo> m_Curationinfo;
    bool m_isSoldOut = false;
    /// The item shows a slot of the curation.
    bool m_CurationInit = false;
    /// A pack: a tap tells what it holds instead of buying it.
    bool m_isInfo = false;
    int m_PackID = 0;

    Ref<Label> m_ItemName, m_ItemCount, m_BuyCount;
    Ref<TextureWidget> m_IconTexture;
    Ref<Sprite> m_TagIcon;
    Ref<SceneObject> m_BuyCoinBtn, m_BuyGoldBarBtn, m_BuyPurchaseBtn, m_SoldOut;
    Ref<Label> m_PriceCoinCount, m_PriceGoldBarCount, m_PricePurchaseCount;
    /// The sold-out look of the buy button; the mark of a slot with nothing in it; the curation\'s lock, which every
    /// fill hides.
    Ref<SceneObject> m_SoldOutBtn, m_EmptySlot, m_CurationLockObj;
};
