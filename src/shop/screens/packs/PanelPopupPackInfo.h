#pragma once

#include "views/items/ItemInfoPanels.h"

class Label;
class TextureWidget;
class UIPackInfo;
struct CRefShopProduct;

/// What a pack can hold, before it is opened or bought: its picture, its name and its contents, and for a pack on
/// sale the buy button with its price.
class PanelPopupPackInfo final : public PackInfoPanel {
public:
    /// Where the popup was opened from.
    enum class eOpenPackInfo { None = 0, Shop = 1, Flag = 2, Winning = 3 };

    void Bind(Binder& bind) override;

    /// A pack sold by `productinfo` (or by nothing); clears a tutorial pack shown before.
    void SetPackInfo(const CRefPack* PackInfo, const CRefShopProduct* productinfo, eOpenPackInfo mode);
    void SetPackInfo(const CRefPack& pack) override { SetPackInfo(&pack, nullptr, eOpenPackInfo::None); }
    /// Shown instead of the pack; the product and the mode stay.
    void SetTutorialPackInfo(const CRefTutorialPack* PackInfo) { m_TutorialPackPackInfo = PackInfo; }
    void SetTutorialPack(const CRefTutorialPack& pack) override { SetTutorialPackInfo(&pack); }

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override { OutNow(); }
    void OnClickFunction(SceneObject& clicked);
    void SetHead(int packID, std::string_view name, bool isTutorial);
    /// Shows the buy button of the product's currency, or OK alone without a product.
    void SetButtons(const CRefShopProduct* product);

    Ref<TextureWidget> m_MainTexture;
    Ref<Label> m_PackName;
    Ref<SceneObject> goTutorialMsg;
    Ref<UIPackInfo> m_UIPackInfo;
    Ref<SceneObject> m_OKBtn, m_CloseBtn, m_BuyBtn, m_BuyCoinBtn, m_BuyGoldBarBtn;
    Ref<Label> m_BuyPriceCount, m_BuyCoinCount, m_BuyGoldBarCount;

    const CRefPack* m_PackInfo = nullptr;
    const CRefShopProduct* m_ProductInfo = nullptr;
    const CRefTutorialPack* m_TutorialPackPackInfo = nullptr;
    eOpenPackInfo m_eOpenPackInfo = eOpenPackInfo::None;
};
