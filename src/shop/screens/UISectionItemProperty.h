#pragma once

#include "core/SceneComponent.h"

class Label;
class Sprite;
class TextureWidget;
struct CRefShopProduct;

/// One product of a shop section: its picture, name, amount, badge, how many purchases are left, and the button of
/// its price, which buys it or, for a booster bundle, opens the booster buy popup.
class UISectionItemProperty final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Fills the item from a product of the reference data, which outlives it.
    void InitItem(const CRefShopProduct& product);

    const CRefShopProduct* Product() const { return m_ProductInfo; }

private:
    void OnWake() override;
    void OnClickFunction(SceneObject& go);
    void SetPriceButtons(const CRefShopProduct& product);
    void SetPurchaseLeft(const CRefShopProduct& product);
    void SetPicture(const CRefShopProduct& product);

    const CRefShopProduct* m_ProductInfo = nullptr;

    Ref<Label> m_NameLabel, m_CountLabel, m_PurchaseLabel;
    Ref<TextureWidget> m_IconTexture;
    Ref<Sprite> m_TagIcon;
    Ref<SceneObject> m_CoinBtn, m_GoldBtn, m_IapBtn;
    Ref<Label> m_CoinPrice, m_GoldPrice, m_IapPrice;
};
