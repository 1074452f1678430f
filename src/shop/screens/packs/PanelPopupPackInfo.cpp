/*
 * Shows a pack's picture, name and contents, with a way to buy it when a shop product comes along.
 * The pack and the product are stored first and drawn in OnIn, where a tutorial pack goes before
 * an ordinary one. With neither, only the tutorial message is updated. The buttons share one click
 * handler, which tells them apart by the object clicked.
 */
#include "shop/screens/packs/PanelPopupPackInfo.h"

#include "core/localisation/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"
#include "shop/ShopManager.h"
#include "shop/screens/packs/PackPicture.h"
#include "shop/screens/packs/UIPackInfo.h"

void PanelPopupPackInfo::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_MainTexture), FIELD(m_PackName), FIELD(goTutorialMsg), FIELD(m_UIPackInfo), FIELD(m_OKBtn),
         FIELD(m_CloseBtn), FIELD(m_BuyBtn), FIELD(m_BuyPriceCount), FIELD(m_BuyCoinBtn), FIELD(m_BuyCoinCount),
         FIELD(m_BuyGoldBarBtn), FIELD(m_BuyGoldBarCount));
}

void PanelPopupPackInfo::OnWake() {
    for (const Ref<SceneObject>& button : {m_OKBtn, m_CloseBtn, m_BuyBtn, m_BuyCoinBtn, m_BuyGoldBarBtn})
        button->OnClick(this, &PanelPopupPackInfo::OnClickFunction);
}

void PanelPopupPackInfo::SetPackInfo(const CRefPack* PackInfo, const CRefShopProduct* productinfo, eOpenPackInfo mode) {
    m_PackInfo = PackInfo;
    m_ProductInfo = productinfo;
    m_eOpenPackInfo = mode;
    // OnIn looks at the tutorial pack first, so one left from an earlier showing would hide the
    // pack given here.
    m_TutorialPackPackInfo = nullptr;
}

void PanelPopupPackInfo::OnIn(bool) {
    goTutorialMsg->SetActive(m_eOpenPackInfo == eOpenPackInfo::Flag && !TutorialManager::IsCompleteTutorial());
    if (const CRefTutorialPack* tutorial = m_TutorialPackPackInfo) {
        SetHead(tutorial->PackID, tutorial->PackName, true);
        m_UIPackInfo->OnTutorialPackInfo(tutorial, true);
        // A tutorial pack has no product, so it gets the OK button alone.
        SetButtons(nullptr);
    } else if (const CRefPack* pack = m_PackInfo) {
        SetHead(pack->PackID, pack->PackName, false);
        m_UIPackInfo->OnPackInfo(pack, true, UIPackInfo::FishLines::Least);
        SetButtons(m_ProductInfo);
    }
}

void PanelPopupPackInfo::OnOut() { m_PackInfo = nullptr; }

void PanelPopupPackInfo::SetHead(int packID, std::string_view name, bool isTutorial) {
    m_PackName->SetText(Localize(name));
    ShowPackPicture(*this, m_MainTexture, packID, isTutorial);
}

// Without a product only OK shows; with one, Close shows and at most one buy button, chosen by the
// currency. A cost type not handled below leaves Close alone.
void PanelPopupPackInfo::SetButtons(const CRefShopProduct* product) {
    m_OKBtn->SetActive(!product);
    m_CloseBtn->SetActive(product != nullptr);
    // A button left on for an earlier product would offer a second way to pay, so all three go off
    // before one is chosen.
    for (const Ref<SceneObject>& buy : {m_BuyBtn, m_BuyCoinBtn, m_BuyGoldBarBtn}) buy->SetActive(false);
    if (!product) return;
    const auto cost = static_cast<ECostType>(product->CostType);
    const std::string price = ShopManager::Instance().GetPriceString(cost, product->CostAmount, product->ProductID);
    switch (cost) {
        case ECostType::COIN:
            m_BuyCoinBtn->SetActive(true);
            m_BuyCoinCount->SetText(price);
            break;
        case ECostType::GOLDBAR:
            m_BuyGoldBarBtn->SetActive(true);
            m_BuyGoldBarCount->SetText(price);
            break;
        case ECostType::IAP:
            m_BuyBtn->SetActive(true);
            m_BuyPriceCount->SetText(price);
            break;
        default: break;
    }
}

void PanelPopupPackInfo::OnClickFunction(SceneObject& clicked) {
    if (&clicked == m_OKBtn.Get() || &clicked == m_CloseBtn.Get()) return OutNow();
    if (!m_ProductInfo) return;
    // The popup stays: the shop's answers take it from here.
    if (&clicked == m_BuyBtn.Get()) {
        // A store purchase goes through BuyProductCheck, while coins and gold bars go straight to
        // BuyProduct.
        ShopManager::Instance().BuyProductCheck(m_ProductInfo, nullptr);
    } else if (&clicked == m_BuyCoinBtn.Get() || &clicked == m_BuyGoldBarBtn.Get()) {
        ShopManager::Instance().BuyProduct(*m_ProductInfo);
    }
}
