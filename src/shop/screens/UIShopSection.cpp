/*
 * Fills one shop section by its type, either with a grid of items or with a single offer that has
 * a price, tags and cards. Product items are kept by product id and curation items by slot, so a
 * later fill reuses them. Each filler also settles the countdown, a routine that rewrites the
 * label every frame and, when time runs out, syncs and refreshes the shop. The offer fillers leave
 * behind the product and the flags from which the click handler chooses between a popup, a free
 * claim and a purchase.
 */
#include "shop/screens/UIShopSection.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "protocol/FishingNetwork.h"
#include "quests/QuestManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "refdata/tables/ShopRows.h"
#include "shop/ShopManager.h"
#include "shop/screens/OfferCards.h"
#include "shop/screens/PanelPopupShopOffer.h"

namespace {
// Two digits make text order match number order up to 99: 3 becomes "03" and sorts before "12".
constexpr std::string_view kItemName = "{:02}";

// A section need not have every part bound, so a missing one is skipped instead of being
// dereferenced.
void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}
template <class Widget>
void Show(const Ref<Widget>& widget, bool on) {
    if (widget) widget->SetActive(on);
}

// Deadlines are measured against the server's time, so the device's clock setting does not shift
// them.
DateTime Now() { return FishingNetwork::Instance().ServerTime(); }

// Gives null for a missing list as well as for an id that is not in it, so callers need a single
// test.
const CRefShopProduct* FirstWithID(const RowList<CRefShopProduct>* products, int id) {
    if (!products) return nullptr;
    const auto found = std::ranges::find_if(*products, [id](const CRefShopProduct* p) { return p->ID == id; });
    return found != products->end() ? *found : nullptr;
}
}  // namespace

void UIShopSection::Bind(Binder& bind) {
    bind(FIELD(m_SectionName), FIELD(m_DescInfo), FIELD(m_SectionTime), FIELD(m_SectionTimeInfo), FIELD(m_HurryUPAni),
         FIELD(m_TrTopBlack), FIELD(m_Grid), FIELD(m_TrBaseItem), FIELD(m_CardParent), FIELD(m_CardTemplate),
         FIELD(m_SectionTexture), FIELD(m_TagGroup), FIELD(m_OneTimeOffer), FIELD(m_buyBtn), FIELD(m_InfoBtn),
         FIELD(m_TagValue), FIELD(m_PriceCount), FIELD(m_MasterBack), FIELD(m_RushBack), FIELD(m_QuestBack),
         FIELD(m_DailyBack), FIELD(m_UnlockQuestBack), FIELD(m_MasterTitle), FIELD(m_RushTitle), FIELD(m_QuestTitle),
         FIELD(m_UnlockQuestTitle), FIELD(m_PriceCoinIcon), FIELD(m_PriceGoldIcon));
}

// The item and the card in the scene serve only as templates for copies and must not show
// themselves.
void UIShopSection::OnWake() {
    Show(m_TrBaseItem, false);
    Show(m_CardTemplate, false);
    if (m_buyBtn) m_buyBtn->OnClick(this, &UIShopSection::OnClickFunction);
    if (m_InfoBtn) m_InfoBtn->OnClick(this, &UIShopSection::OnClickFunction);
}

// Without a row the section stays as it is. The meaning of `offer` depends on the type: a product
// id for the themed offers, a pack group for the masters packs, and unused by the others.
void UIShopSection::SetSection(const CRefShopSection* row, const RowList<CRefShopProduct>* products, int offer) {
    if (!row) return;
    // The click handler reads both flags, so they are cleared on every fill; only the daily and
    // the normal offer raise their own again.
    m_IsDailyOffer = false;
    m_IsNormalOffer = false;
    m_Sectioninfo = row;
    m_SectionName->SetText(Localize(row->SectionName));
    m_DescInfo->SetText(row->DescKey.empty() ? std::string() : Localize(row->DescKey));
    m_DescInfo->SetActive(!row->DescKey.empty());
    const auto type = static_cast<ESectionType>(row->SectionType);
    switch (type) {
        case ESectionType::CURATION: SetCurationItems(); break;
        case ESectionType::DAILY_OFFER: SetDailyOffer(); break;
        case ESectionType::UNLOCK_OFFER:
        case ESectionType::NORMAL_QUEST_OFFER:
        case ESectionType::RUSH_OFFER:
        // If the chosen product is not in the list, null is passed on, and the section still gets
        // its backdrop.
        case ESectionType::MASTERS_OFFER: SetThemedOffer(type, FirstWithID(products, offer)); break;
        case ESectionType::MASTERS_PACK_SHOP:
            if (products) SetMastersPacks(*products, offer);
            break;
        case ESectionType::NORMAL_OFFER:
            if (products && !products->empty()) SetNormalOffer(*row, *products->front());
            break;
        default:
            if (!m_Grid || !m_TrBaseItem || !products || products->empty()) return;
            SetCountdown(*row);
            SetProductGrid(*products);
            break;
    }
    // The layout comes last because the fillers above may have added, removed or hidden children.
    if (m_Grid) m_Grid->Reposition();
    if (m_CardParent) m_CardParent->Reposition();
}

// A product that already has an item is refilled and keeps its object name, so `number` matters
// only when the item is first made.
void UIShopSection::PlaceItem(const CRefShopProduct& product, int number) {
    if (auto found = m_dicItem.find(product.ID); found != m_dicItem.end()) return found->second->InitItem(product);
    // The template is switched on only while it is copied, so the copy is taken from an active
    // object, and then hidden again.
    m_TrBaseItem->SetActive(true);
    Ref<UISectionItemProperty> item = Scene::Instance().Instantiate(m_TrBaseItem, m_Grid->Object());
    m_TrBaseItem->SetActive(false);
    // The name must be set before PlaceByName, which works from it.
    item->Object().SetName(fmt::format(fmt::runtime(kItemName), number));
    PlaceByName(item->Object());
    item->SetActive(true);
    item->InitItem(product);
    m_dicItem.emplace(product.ID, item);
}

// Takes the list by value because it sorts it. Products that are on get an item made or refilled,
// and those that are off lose theirs.
int UIShopSection::SetProductGrid(RowList<CRefShopProduct> products) {
    // Items follow the section's order, and a bundle shows as the product that sorts first.
    std::stable_sort(products.begin(), products.end(), [](const CRefShopProduct* a, const CRefShopProduct* b) {
        // The bundle group breaks ties in view order: (10, 0) comes before (10, 2), and both
        // before (20, 0). Products equal in both keep the order of the list.
        return std::pair(a->ViewOrder, a->BundleGroup) < std::pair(b->ViewOrder, b->BundleGroup);
    });
    const ShopManager& shop = ShopManager::Instance();
    std::set<int> bundles;
    int shown = 0;
    for (const CRefShopProduct* product : products) {
        // A bundle shows as its first product alone; when that one is off the bundle shows nothing.
        if (product->BundleGroup > 0 && !bundles.insert(product->BundleGroup).second) continue;
        if (!shop.IsProductItemOn(*product, false)) {
            // The map entry goes together with the object; a leftover entry would make PlaceItem
            // refill a destroyed item when the product comes back on sale.
            if (auto found = m_dicItem.find(product->ID); found != m_dicItem.end()) {
                found->second->Object().Destroy();
                m_dicItem.erase(found);
            }
            continue;
        }
        // A bundle's item is numbered by its group, any other by its view order.
        PlaceItem(*product, product->BundleGroup > 0 ? product->BundleGroup : product->ViewOrder);
        ++shown;
    }
    return shown;
}

// An item needs two things here: a row of the group that names the product, and the product being
// on. The row also gives the item its number.
int UIShopSection::SetMastersPacks(const RowList<CRefShopProduct>& products, int group) {
    const auto* rows = CReferenceManager::Instance().FindRefMastersPackGroup(group);
    if (!m_Grid || !m_TrBaseItem || !rows || rows->empty()) return 0;
    const MastersManager& masters = MastersManager::Instance();
    // With no masters running there is no end to count to, so the countdown is hidden.
    ShowCountdown(masters.IsRunningMasters() ? std::optional(masters.EndTime()) : std::nullopt);
    const ShopManager& shop = ShopManager::Instance();
    int shown = 0;
    for (const CRefShopProduct* product : products) {
        const auto listed = std::ranges::find_if(
            *rows, [product](const CRefMastersPackGroup* r) { return r->ProductID == product->ID; });
        // The end test has to come first, since the row is dereferenced in the branch. The other
        // branch covers both a product outside the group and one that is off, and drops the item
        // that either may still have.
        if (listed != rows->end() && shop.IsProductItemOn(*product, true)) {
            PlaceItem(*product, (*listed)->OrderID);
            ++shown;
        } else if (auto found = m_dicItem.find(product->ID); found != m_dicItem.end()) {
            found->second->Object().Destroy();
            m_dicItem.erase(found);
        }
    }
    return shown;
}

// Items belong to slot positions, not to lures. If 4 items exist and 6 slots arrive, two are made;
// if 4 slots arrive next, items 5 and 6 are hidden and kept for later.
int UIShopSection::SetCurationItems() {
    const std::shared_ptr<CPlayerCurationInfo>& info = ShopManager::Instance().CurationInfo();
    if (!info || !m_Grid || !m_TrBaseItem) return 0;
    ShowCountdown(info->NextResetTime);
    const size_t count = info->SlotInfos.size();
    for (size_t slot = 0; slot < count; ++slot) {
        if (slot >= m_listCuration.size()) {
            m_TrBaseItem->SetActive(true);
            m_listCuration.push_back(Scene::Instance().Instantiate(m_TrBaseItem, m_Grid->Object()));
            m_TrBaseItem->SetActive(false);
        }
        const Ref<UISectionItemProperty>& item = m_listCuration[slot];
        // Slots count from zero but names from one, so the first item is "01".
        item->Object().SetName(fmt::format(fmt::runtime(kItemName), slot + 1));
        item->SetActive(true);
        // A slot without a lure keeps the template's look.
        if (info->SlotInfos[slot]->LureID > 0) item->InitCurationItem(*info->SlotInfos[slot]);
    }
    // Items beyond the current slots are only hidden, because the loop above finds its items by
    // index.
    for (size_t slot = count; slot < m_listCuration.size(); ++slot) m_listCuration[slot]->SetActive(false);
    return static_cast<int>(count);
}

// The backdrop and the daily flag are set even when there is no offer to fill in, as after the
// reset time has passed.
void UIShopSection::SetDailyOffer() {
    for (const Ref<SceneObject>& back : {m_MasterBack, m_RushBack, m_QuestBack, m_UnlockQuestBack}) Show(back, false);
    Show(m_DailyBack, true);
    m_IsDailyOffer = true;
    const std::shared_ptr<CPlayerDailyOfferInfo>& info = ShopManager::Instance().PlayerDailyOfferInfo;
    if (!info || info->NextResetTime <= Now()) return;
    const CDailyOfferSlotInfo* taken = nullptr;
    const CRefShopProduct* product = nullptr;
    for (const auto& slot : info->SlotInfos) {
        const CRefShopProduct* row = slot ? CReferenceManager::Instance().FindRefShopProduct(slot->ProductID) : nullptr;
        // A slot is passed over when its product has no row or its limit is used up: with a limit
        // of 1 and one purchase made it is skipped. A limit of 0 never runs out.
        if (!row || (row->PurchaseableCount != 0 && slot->BuyCnt >= row->PurchaseableCount)) continue;
        // The first slot still open is taken, but a free one replaces it. With a used-up slot, an
        // open paid one and then a free one, the paid slot is taken first and the free one wins.
        if (!taken || slot->Slot == EDailyOfferSlot::FREE) {
            taken = slot.get();
            product = row;
        }
    }
    if (!taken) return;
    m_DailyOfferSlot = taken->Slot;
    SetTag(*product);
    ShowCountdown(info->NextResetTime);
    SetSpecialItemInfo(*product);
    // This must follow SetSpecialItemInfo, which writes the ordinary price and its currency icon
    // and would overwrite the free text.
    if (m_DailyOfferSlot == EDailyOfferSlot::FREE && m_PriceCount) {
        m_PriceCount->SetText(Localize("Shop_Offer_FREE"));
        Show(m_PriceCoinIcon, false);
        Show(m_PriceGoldIcon, false);
    }
}

void UIShopSection::SetThemedOffer(ESectionType type, const CRefShopProduct* product) {
    const struct {
        ESectionType type;
        Ref<SceneObject> back;
        Ref<Label> title;
    } themes[] = {{ESectionType::UNLOCK_OFFER, m_UnlockQuestBack, m_UnlockQuestTitle},
                  {ESectionType::NORMAL_QUEST_OFFER, m_QuestBack, m_QuestTitle},
                  {ESectionType::RUSH_OFFER, m_RushBack, m_RushTitle},
                  {ESectionType::MASTERS_OFFER, m_MasterBack, m_MasterTitle}};
    Show(m_DailyBack, false);
    // The loop turns one theme's backdrop on and the others off, so a section that changes its
    // type does not keep an old one.
    for (const auto& theme : themes) {
        Show(theme.back, theme.type == type);
        if (theme.type == type && theme.title && product) theme.title->SetText(Localize(product->ItemName));
    }
    if (!product) return;
    SetTag(*product);
    // Stays empty unless the type's own event is found running.
    std::optional<DateTime> end;
    switch (type) {
        case ESectionType::UNLOCK_OFFER:
            for (const auto& [season, row] : CReferenceManager::Instance().GetRefUnlockQuestSeasonInfos()) {
                // Several seasons may name the same product; the first whose event has not ended
                // gives the time.
                if (row->ProductID != product->ID) continue;
                // The table is keyed by the map whose unlock event it is.
                const UnlockEventInfo* event = QuestManager::Instance().GetUnLockEvent(season);
                if (event && event->EndTime > Now()) {
                    end = event->EndTime;
                    break;
                }
            }
            break;
        case ESectionType::NORMAL_QUEST_OFFER:
            if (const DailyEventInfo& quest = QuestManager::Instance().NormalQuestInfo(); quest.EndTime > Now())
                end = quest.EndTime;
            break;
        case ESectionType::RUSH_OFFER:
            if (FishRushManager::Instance().IsRunningRound()) end = FishRushManager::Instance().RoundEndTime();
            break;
        case ESectionType::MASTERS_OFFER:
            if (MastersManager::Instance().IsRunningMasters()) end = MastersManager::Instance().EndTime();
            break;
        default: break;
    }
    // A themed offer whose event is not running leaves a countdown that runs alone.
    if (end) ShowCountdown(end);
    SetSpecialItemInfo(*product);
}

// The starter offer carries its own end time, which replaces the section's sales window when the
// product is that offer.
void UIShopSection::SetNormalOffer(const CRefShopSection& row, const CRefShopProduct& product) {
    const ShopManager& shop = ShopManager::Instance();
    const auto& starter = shop.StarterOfferInfo;
    if (starter && starter->ProductID == product.ID) {
        ShowCountdown(starter->EndTime);
    } else {
        SetCountdown(row);
    }
    SetTag(product);
    SetSpecialItemInfo(product);
    ShowOfferPicture(*this, m_SectionTexture, product.AssetID);
    // Makes a tap on either button open the offer popup instead of buying.
    m_IsNormalOffer = true;
}

// The one-time mark needs a limit of exactly 1; a product with no limit or a higher one does not
// get it.
void UIShopSection::SetTag(const CRefShopProduct& product) {
    Show(m_OneTimeOffer, product.PurchaseableCount == 1);
    Show(m_TagGroup, product.DiscountRate > 0);
    if (product.DiscountRate > 0 && m_TagValue)
        m_TagValue->SetText(LocalizeFormat("Shop_Offer_DiscountRate", product.DiscountRate));
}

// A cost other than coins or gold bars shows neither currency icon, leaving only the price text.
void UIShopSection::SetSpecialItemInfo(const CRefShopProduct& product) {
    if (m_PriceCount)
        m_PriceCount->SetText(ShopManager::Instance().GetPriceString(static_cast<ECostType>(product.CostType),
                                                                     product.CostAmount, product.ProductID));
    const auto cost = static_cast<ECostType>(product.CostType);
    Show(m_PriceCoinIcon, cost == ECostType::COIN);
    Show(m_PriceGoldIcon, cost == ECostType::GOLDBAR);
    if (m_CardParent)
        FillOfferCards(m_CardTemplate, m_CardParent->Object(), m_listSpecialItem,
                       UISpecialOfferProperty::ItemsOf(product));
    // This is the product that a tap acts on; while it is null, the click handler ignores every
    // tap.
    m_Productinfon = &product;
}

// A section always on sale has no countdown. A weekly one needs its next end worked out from the
// start and end, while any other type counts to its end date as it stands.
void UIShopSection::SetCountdown(const CRefShopSection& row) {
    const ShopManager& shop = ShopManager::Instance();
    switch (static_cast<ShopManager::eShopSalesType>(row.SalesType)) {
        case ShopManager::eShopSalesType::Always: return ShowCountdown(std::nullopt);
        case ShopManager::eShopSalesType::RepeatWeekly:
            return ShowCountdown(shop.GetEndTime(row.SalesStart, row.SalesEnd));
        default: return ShowCountdown(row.SalesEnd);
    }
}

void UIShopSection::ShowCountdown(std::optional<DateTime> end) {
    Show(m_HurryUPAni, end.has_value());
    Show(m_SectionTimeInfo, end.has_value());
    // Only hiding the label is done here; for a real end the routine shows it itself.
    if (!end) return Show(m_SectionTime, false);
    StartCountdown(*end);
}

void UIShopSection::StartCountdown(DateTime end) {
    // The former routine is stopped first, or two would write the same label and each would
    // refresh the shop at its end.
    m_coEndTime.Stop();
    m_coEndTime = StartRoutine(SectionEndTime(end));
}

// The leading colons choose the free function; without them the method would call itself without
// end.
std::string UIShopSection::FormatTimeLeft(TimeSpan left) { return ::FormatTimeLeft(left); }

// The end is taken by value, so the routine keeps its own copy across frames. A zero date counts
// as no deadline and ends the routine before the label is touched.
Routine UIShopSection::SectionEndTime(DateTime end) {
    if (!m_SectionTime || end.Ticks() == 0) co_return;
    m_SectionTime->SetActive(true);
    for (;;) {
        // The time left is worked out anew from the clock each frame, so slow or skipped frames
        // add no drift. An end already past leaves the loop at once and goes straight to the
        // refresh.
        const TimeSpan left = end - Now();
        if (left.Ticks() <= 0) break;
        m_SectionTime->SetText(FormatTimeLeft(left));
        co_await NextFrame{};
    }
    m_SectionTime->SetText(LocalizeFormat("PublicTimeHM", 0, 0));
    // The shop's data is synced before the screens are refreshed, so that the refresh comes after
    // the sync call.
    ShopManager::Instance().OnShopSync();
    UIManager::Instance().ShopRefresh();
}

void UIShopSection::OnClickFunction(SceneObject& go) {
    if (!m_Productinfon) return;
    const bool isBuy = &go == m_buyBtn.Get();
    // Tested before the sender, since for a normal offer the info button opens the popup too. For
    // other offers only the buy button does anything.
    if (m_IsNormalOffer) {
        const Ref<PanelPopupShopOffer> popup = PanelRegistry::Instance().Get<PanelPopupShopOffer>();
        popup->SetOffer(m_Sectioninfo, m_Productinfon);
        UIPopupPanelManager::PlayPopup(popup);
        return;
    }
    if (!isBuy) return;
    // The free slot is claimed by a request that names the slot, so it does not go through the
    // purchase path below.
    if (m_IsDailyOffer && m_DailyOfferSlot == EDailyOfferSlot::FREE) {
        FishingNetwork::Instance().SendBuyDailyOfferReq(EDailyOfferSlot::FREE);
        return;
    }
    BuyOfferProduct(*m_Productinfon);
}
