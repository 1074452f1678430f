#pragma once

#include "core/SceneComponent.h"

class Label;
class Sprite;
class TextureWidget;
struct CRefShopProduct;

/// One product of a booster bundle: the booster's picture and name, how many it gives, and its price on a buy button.
class UIBoosterBuyProperty : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Fills the cell; a product without its booster keeps the picture it had.
    void OnInitItem(const CRefShopProduct* product);

    const CRefShopProduct* Product() const { return m_ProductInfo; }

private:
    void OnWake() override;
    void OnClickFunction(SceneObject& go);

    Ref<TextureWidget> m_BoosterIcon;
    Ref<Label> m_BoosterName, m_BoosterCount, m_PriceCount;
    Ref<SceneObject> m_BuyBtn;
    /// The currency beside the price; a store price shows none.
    Ref<Sprite> m_CostIcon;
    const CRefShopProduct* m_ProductInfo = nullptr;
};
