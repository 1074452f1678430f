/*
 * Shows the tapped product's booster and its bundle, filling once on opening and again at every
 * shop refresh until it closes. Each fill compares the owned count with the one shown before, and
 * a rise appears as a mark that a timer hides. OnIn and OnOut pair the subscription to the shop
 * news, and OnOut also drops the product, so the caller must set it before each opening.
 */
#include "tackle/screens/PanelPopupBoosterBuy.h"

#include <fmt/format.h>

#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "protocol/news/ShopNews.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "views/UIUtilityTables.h"

namespace {
constexpr std::string_view kCellName = "{0:03}_ScrollContents";
constexpr int kFirstCellNumber = 1;
constexpr float kBoughtSeconds = 2;
}  // namespace

void PanelPopupBoosterBuy::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_CloseBtn), FIELD(m_BoosterName), FIELD(m_BoosterInfo), FIELD(m_Amount), FIELD(m_ItemContents),
         FIELD(m_Grid), FIELD(m_BoughtMark), FIELD(m_BoughtCount), METHOD(HideBought));
}

void PanelPopupBoosterBuy::OnWake() {
    m_CloseBtn->OnClick(this, &PanelPopupBoosterBuy::OnClickFunction);
    m_BoosterList.SetTemplate(m_ItemContents, m_Grid);
}

void PanelPopupBoosterBuy::OnIn(bool) {
    // Makes the first fill a baseline: without it, boosters gained since the last visit would show
    // as just bought.
    m_shownCount = -1;
    // The mark may still be on if the popup closed before its timer ran out.
    HideBought();
    ShopNews::Instance().OnShopRefreshDelegateEvent.Add(this, &PanelPopupBoosterBuy::SetBoosterProduct);
    SetBoosterProduct();
}

void PanelPopupBoosterBuy::OnOut() {
    ShopNews::Instance().OnShopRefreshDelegateEvent.Remove(this, &PanelPopupBoosterBuy::SetBoosterProduct);
    m_ProductInfo = nullptr;
    UIPopupPanel::OnOut();
}

void PanelPopupBoosterBuy::SetBoosterProduct() {
    if (!m_ProductInfo) return;
    const CRefShopProduct& tapped = *m_ProductInfo;
    const DataManager& data = DataManager::Instance();
    m_BoosterName->SetText(Localize(tapped.ItemName));
    const int owned = EquipManager::Instance().GetMyBoosterCount(tapped.ItemKey);
    m_Amount->SetText(fmt::format("x{}", owned));
    // A gain counts only against the same booster's last shown count: 3 shown and 8 owned gives
    // "+5", while a lower or equal count shows nothing.
    if (tapped.ItemKey == m_shownBooster && m_shownCount >= 0 && owned > m_shownCount) {
        m_BoughtCount->SetText(fmt::format("+{}", owned - m_shownCount));
        m_BoughtMark->SetActive(true);
        // Drops the pending hide, so a second purchase within the two seconds gets its full time
        // on screen.
        CancelInvoke("HideBought");
        Invoke(METHOD(HideBought), kBoughtSeconds);
    }
    m_shownBooster = tapped.ItemKey;
    m_shownCount = owned;
    if (const CRefBoosterItem* booster = data.GetBoosterInfo(tapped.ItemKey)) {
        m_BoosterInfo->SetText(UIUtility::SetBoosterDesc(booster));
    }
    const RowList<CRefShopProduct>* products = data.GetProductList(tapped.SectionID);
    if (!products || products->empty()) return;
    RowList<CRefShopProduct> bundle;
    for (const CRefShopProduct* product : *products) {
        // Keeps the products of the tapped one's bundle in table order, as pointers to the table's
        // rows.
        if (product->BundleGroup == tapped.BundleGroup) bundle.push_back(product);
    }
    m_BoosterList.Fill(bundle.size(), kCellName, kFirstCellNumber,
                       [&](UIBoosterBuyProperty& cell, size_t i) { cell.OnInitItem(bundle[i]); });
}

void PanelPopupBoosterBuy::HideBought() { m_BoughtMark->SetActive(false); }

void PanelPopupBoosterBuy::OnClickFunction(SceneObject& go) {
    if (&go == m_CloseBtn.Get()) OutNow();
}
