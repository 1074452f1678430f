/*
 * Runs the popup for one shop offer from two borrowed reference rows. SetOffer stores the rows and
 * must come before the popup plays, because OnIn reads them and turns them into texts, tags,
 * picture and cards. OnIn also starts the countdown and joins the shop refresh event; OnOut undoes
 * both. The buy button only hands the product to BuyOfferProduct; closing is left to that event.
 */
#include "shop/screens/PanelPopupShopOffer.h"

#include <fmt/format.h>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/FishingNetwork.h"
#include "protocol/news/ShopNews.h"
#include "refdata/tables/ShopRows.h"
#include "shop/ShopManager.h"
#include "shop/screens/OfferCards.h"

void PanelPopupShopOffer::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_CloseBtn), FIELD(m_BuyBtn), FIELD(m_LabelPrice), FIELD(m_LabelTitle), FIELD(m_EndTime),
         FIELD(m_EndTimeInfo), FIELD(m_TextureItem), FIELD(m_OneTimeOffer), FIELD(m_TrBaseItem), FIELD(m_Grid),
         FIELD(m_TagGroup), FIELD(m_TagValue));
}

void PanelPopupShopOffer::OnWake() {
    m_CloseBtn->OnClick(this, &PanelPopupShopOffer::OnClickFunction);
    m_BuyBtn->OnClick(this, &PanelPopupShopOffer::OnClickFunction);
    m_TrBaseItem->SetActive(false);
}

// Both rows are kept as plain pointers, so they must outlive the popup's use of them; a null one
// makes OnIn skip its part of the filling.
void PanelPopupShopOffer::SetOffer(const CRefShopSection* section, const CRefShopProduct* product) {
    m_SectionInfo = section;
    m_Productinfo = product;
}

void PanelPopupShopOffer::OnIn(bool) {
    // A countdown left from an earlier offer would go on writing into the same label and close the
    // popup at that offer's end; the Always case starts no new one to replace it.
    m_coEndTime.Stop();
    if (m_SectionInfo) {
        m_LabelTitle->SetText(Localize(m_SectionInfo->SectionName));
        const ShopManager& shop = ShopManager::Instance();
        switch (static_cast<ShopManager::eShopSalesType>(m_SectionInfo->SalesType)) {
            case ShopManager::eShopSalesType::Always:
                m_EndTimeInfo->SetActive(false);
                m_EndTime->SetActive(false);
                break;
            // A weekly sale has its end worked out by the manager from both bounds of the row,
            // while the default case takes SalesEnd as it stands.
            case ShopManager::eShopSalesType::RepeatWeekly:
                m_coEndTime =
                    StartRoutine(SectionEndTime(shop.GetEndTime(m_SectionInfo->SalesStart, m_SectionInfo->SalesEnd)));
                break;
            default: m_coEndTime = StartRoutine(SectionEndTime(m_SectionInfo->SalesEnd)); break;
        }
    }
    if (m_Productinfo) {
        const CRefShopProduct& product = *m_Productinfo;
        m_LabelPrice->SetText(ShopManager::Instance().GetPriceString(static_cast<ECostType>(product.CostType),
                                                                     product.CostAmount, product.ProductID));
        SetTag(product);
        ShowOfferPicture(*this, m_TextureItem, product.AssetID);
        SetSpecialItemInfo(product);
    }
    ShopNews::Instance().OnShopRefreshDelegateEvent.Add(this, &PanelPopupShopOffer::OnPurchaseAnswered);
}

void PanelPopupShopOffer::OnOut() {
    ShopNews::Instance().OnShopRefreshDelegateEvent.Remove(this, &PanelPopupShopOffer::OnPurchaseAnswered);
    m_coEndTime.Stop();
    UIPopupPanel::OnOut();
}

void PanelPopupShopOffer::SetTag(const CRefShopProduct& product) {
    // Only a product that can be bought exactly once bears the one-time mark. Without a discount
    // the tag's text is left alone, since its group is hidden.
    m_OneTimeOffer->SetActive(product.PurchaseableCount == 1);
    m_TagGroup->SetActive(product.DiscountRate > 0);
    if (product.DiscountRate > 0) m_TagValue->SetText(LocalizeFormat("Shop_Offer_DiscountRate", product.DiscountRate));
}

void PanelPopupShopOffer::SetSpecialItemInfo(const CRefShopProduct& product) {
    FillOfferCards(m_TrBaseItem, m_Grid->Object(), m_listSpecialItem, UISpecialOfferProperty::ItemsOf(product));
    m_Grid->Reposition();
}

Routine PanelPopupShopOffer::SectionEndTime(DateTime end) {
    // Zero ticks stand for no end time; without this test the loop would end at once and close the
    // popup as it opens.
    if (!m_EndTime || end.Ticks() == 0) co_return;
    // An offer that showed no countdown before hid the text as well as its frame.
    m_EndTimeInfo->SetActive(true);
    m_EndTime->SetActive(true);
    for (;;) {
        const TimeSpan left = end - FishingNetwork::Instance().ServerTime();
        if (left.Ticks() <= 0) break;
        m_EndTime->SetText(FormatTimeLeft(left));
        co_await NextFrame{};
    }
    m_EndTime->SetText(LocalizeFormat("PublicTimeHM", 0, 0));
    OutNow();
}

void PanelPopupShopOffer::OnClickFunction(SceneObject& go) {
    if (&go == m_CloseBtn.Get()) return OutNow();
    if (&go != m_BuyBtn.Get() || !m_Productinfo) return;
    BuyOfferProduct(*m_Productinfo);
}
