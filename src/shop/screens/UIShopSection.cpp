#include "shop/screens/UIShopSection.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "protocol/FishingNetwork.h"
#include "refdata/tables/ShopRows.h"
#include "shop/ShopManager.h"

namespace {
constexpr std::string_view kItemName = "{0:00}";
}  // namespace

void UIShopSection::Bind(Binder& bind) {
    bind(FIELD(m_Title), FIELD(m_Desc), FIELD(m_TimeLabel), FIELD(m_TimeFrame), FIELD(m_HurryUp), FIELD(m_TrTopBlack),
         FIELD(m_ItemParent), FIELD(m_ItemTemplate));
}

void UIShopSection::OnWake() { m_ItemTemplate->SetActive(false); }

void UIShopSection::SetSection(const CRefShopSection* row, const RowList<CRefShopProduct>* products, int /*offer*/) {
    if (!row) return;
    m_SectionInfo = row;
    m_Title->SetText(Localize(row->SectionName));
    m_Desc->SetText(row->DescKey.empty() ? std::string() : Localize(row->DescKey));
    m_Desc->SetActive(!row->DescKey.empty());
    if (static_cast<ESectionType>(row->SectionType) == ESectionType::CURATION) {
        SetCurationItems();
        m_ItemParent->Reposition();
        return;
    }
    if (!m_ItemParent || !m_ItemTemplate || !products || products->empty()) return;
    SetCountdown(*row);
    SetProductGrid(*products);
    m_ItemParent->Reposition();
}

int UIShopSection::SetProductGrid(RowList<CRefShopProduct> products) {
    // Items follow the section's order, and a bundle shows as the product that sorts first.
    std::stable_sort(products.begin(), products.end(), [](const CRefShopProduct* a, const CRefShopProduct* b) {
        return std::pair(a->ViewOrder, a->BundleGroup) < std::pair(b->ViewOrder, b->BundleGroup);
    });
    const ShopManager& shop = ShopManager::Instance();
    std::set<int> bundles;
    int shown = 0;
    for (const CRefShopProduct* product : products) {
        // A bundle shows as its first product alone; when that one is off the bundle shows nothing.
        if (product->BundleGroup > 0 && !bundles.insert(product->BundleGroup).second) continue;
        const bool on = shop.IsProductItemOn(*product, false);
        auto found = m_DicItem.find(product->ID);
        if (found != m_DicItem.end()) {
            if (on) {
                found->second->InitItem(*product);
                ++shown;
            } else {
                found->second->Object().Destroy();
                m_DicItem.erase(found);
            }
            continue;
        }
        if (!on) continue;
        m_ItemTemplate->SetActive(true);
        Ref<UISectionItemProperty> item = Scene::Instance().Instantiate(m_ItemTemplate, m_ItemParent->Object());
        m_ItemTemplate->SetActive(false);
        const int number = product->BundleGroup > 0 ? product->BundleGroup : product->ViewOrder;
        item->Object().SetName(fmt::format(fmt::runtime(kItemName), number));
        item->SetActive(true);
        item->InitItem(*product);
        m_DicItem.emplace(product->ID, item);
        ++shown;
    }
    return shown;
}

int UIShopSection::SetCurationItems() {
    const std::shared_ptr<CPlayerCurationInfo>& info = ShopManager::Instance().CurationInfo();
    if (!info) return 0;
    StartCountdown(info->NextResetTime);
    m_TimeFrame->SetActive(true);
    const size_t count = info->SlotInfos.size();
    for (size_t slot = 0; slot < count; ++slot) {
        if (slot >= m_CurationItems.size()) {
            m_ItemTemplate->SetActive(true);
            m_CurationItems.push_back(Scene::Instance().Instantiate(m_ItemTemplate, m_ItemParent->Object()));
            m_ItemTemplate->SetActive(false);
        }
        const Ref<UISectionItemProperty>& item = m_CurationItems[slot];
        item->Object().SetName(fmt::format(fmt::runtime(kItemName), slot + 1));
        item->SetActive(true);
        // A slot without a lure keeps the template's look.
        if (info->SlotInfos[slot]->LureID > 0) item->InitCurationItem(*info->SlotInfos[slot]);
    }
    for (size_t slot = count; slot < m_CurationItems.size(); ++slot) m_CurationItems[slot]->SetActive(false);
    return static_cast<int>(count);
}

void UIShopSection::SetCountdown(const CRefShopSection& row) {
    const ShopManager& shop = ShopManager::Instance();
    switch (static_cast<ShopManager::eShopSalesType>(row.SalesType)) {
        case ShopManager::eShopSalesType::Always:
            m_HurryUp->SetActive(false);
            m_TimeFrame->SetActive(false);
            m_TimeLabel->SetActive(false);
            return;
        case ShopManager::eShopSalesType::RepeatWeekly:
            StartCountdown(shop.GetEndTime(row.SalesStart, row.SalesEnd));
            break;
        default: StartCountdown(row.SalesEnd); break;
    }
    m_HurryUp->SetActive(true);
    m_TimeFrame->SetActive(true);
}

void UIShopSection::StartCountdown(DateTime end) {
    m_coEndTime.Stop();
    m_coEndTime = StartRoutine(SectionEndTime(end));
}

std::string UIShopSection::FormatTimeLeft(TimeSpan left) {
    if (left.Days() > 0) return LocalizeFormat("PublicTimeDH", left.Days(), left.Hours(), left.Minutes());
    if (left.Hours() > 0) return LocalizeFormat("PublicTimeHM", left.Hours(), left.Minutes());
    return LocalizeFormat("PublicTimeMS", left.Minutes(), left.Seconds());
}

Routine UIShopSection::SectionEndTime(DateTime end) {
    if (!m_TimeLabel || end.Ticks() == 0) co_return;
    m_TimeLabel->SetActive(true);
    for (;;) {
        const TimeSpan left = end - FishingNetwork::Instance().ServerTime();
        m_TimeLabel->SetText(FormatTimeLeft(left));
        if (left.Ticks() <= 0) break;
        co_await NextFrame{};
    }
    m_TimeLabel->SetText(LocalizeFormat("PublicTimeHM", 0, 0));
    ShopManager::Instance().OnShopSync();
    UIManager::Instance().ShopRefresh();
}
