#pragma once

#include "core/popups/UIPopupPanel.h"
#include "tackle/screens/UIBoosterBuyProperty.h"
#include "views/PooledList.h"

class Grid;
class Label;
struct CRefShopProduct;

/// The products of one booster bundle: the booster, how many the player owns, and one buy cell for each product of
/// the bundle. A purchase's answer refreshes it while it is open.
class PanelPopupBoosterBuy final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// Fills the popup from `m_ProductInfo`; nothing without one.
    void SetBoosterProduct();

    /// The tapped product; the shop sets it before opening, and closing forgets it.
    const CRefShopProduct* m_ProductInfo = nullptr;

    const PooledList<UIBoosterBuyProperty>& BoosterList() const { return m_BoosterList; }

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override { OutNow(); }
    void OnClickFunction(SceneObject& go);

    Ref<SceneObject> m_CloseBtn;
    Ref<Label> m_BoosterName, m_BoosterInfo, m_Amount;
    Ref<UIBoosterBuyProperty> m_ItemContents;
    Ref<Grid> m_Grid;
    PooledList<UIBoosterBuyProperty> m_BoosterList;
};
