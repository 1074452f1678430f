#pragma once

#include "base/Callback.h"
#include "core/SceneComponent.h"

class Label;
class TextureWidget;
struct CRefShopProduct;

/// One product on sale outside the shop: its picture, name, amount and the buy button of its price, which hands the
/// product back to the owner.
class UIShopProductSlot final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Shows the product, from the reference data, which outlives the slot; nothing more for none.
    void SetShopProduct(const CRefShopProduct* product, Callback<const CRefShopProduct*> onBuy);

    const CRefShopProduct* Product() const { return m_pRefShopProduct; }

private:
    void OnWake() override;
    void OnClickBuy(SceneObject&);
    void SetPicture(const CRefShopProduct& product);

    Ref<TextureWidget> txtCostImage;
    Ref<Label> lbItemName, lbCost, lbCoinPrice, lbGoldPrice, lbIAPPrice;
    Ref<SceneObject> BtnCoinBuy, BtnGoldBuy, BtnIAPBuy;

    const CRefShopProduct* m_pRefShopProduct = nullptr;
    Callback<const CRefShopProduct*> m_CallbackClickBuy;
};
