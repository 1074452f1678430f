/*
 * Builds and refreshes the shop's scrolling list and keeps the tabs matched to it. OnShopOpen
 * waits for the shop data, then runs SetShopInfo and the scroll routine; the refresh event and a
 * language change run SetShopInfo alone. SetShopInfo walks the section rows in view order, asks
 * IsOnSale and OfferOf about them, and lets PlaceSection create, update or destroy the objects in
 * m_DicSection. The selected type held by ShopManager picks the scroll target, which CheckTarget
 * records and ResetPosition uses up. OnUpdate reports the section in the middle back to the tabs
 * through the hub.
 */
#include "shop/screens/PanelShop.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/layout/Stack.h"
#include "protocol/AccountManager.h"
#include "protocol/FishingNetwork.h"
#include "protocol/news/ShopNews.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "refdata/tables/ShopRows.h"
#include "shop/ShopManager.h"
#include "shop/screens/OfferCards.h"

namespace {
/// The tab types in the order of the tabs, which is also the order of the groups.
constexpr std::array kTabTypes = {ESectionType::DAILY_OFFER, ESectionType::CURATION, ESectionType::PACK_SHOP,
                                  ESectionType::BOOSTER_SHOP, ESectionType::GOLDBAR_SHOP};
/// Group tables order their sections by name, so the name carries the section's place in the list.
constexpr std::string_view kSectionName = "{:09}";
}  // namespace

void cSectionGroupInfo::Bind(Binder& bind) { bind(FIELD(m_Obj), FIELD(m_Table), FIELD(m_TopDeco), FIELD(m_Botton)); }

void PanelShop::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_TrSectionType), FIELD(m_TrParent), FIELD(m_Scroll), FIELD(m_TrTopObject), FIELD(m_OfferBtn),
         FIELD(m_FishBtn), FIELD(m_PackBtn), FIELD(m_BoosterBtn), FIELD(m_GoodsBtn), FIELD(m_OfferBtnOn),
         FIELD(m_FishBtnOn), FIELD(m_PackBtnOn), FIELD(m_BoosterBtnOn), FIELD(m_GoodsBtnOn), FIELD(m_OfferBtnOff),
         FIELD(m_FishBtnOff), FIELD(m_PackBtnOff), FIELD(m_BoosterBtnOff), FIELD(m_GoodsBtnOff),
         FIELD(m_SectionGroupInfo));
}

// The group indexes m_SectionGroupInfo, the template indexes m_TrSectionType, so the numbers
// depend on the order of both lists. Types may share either: COIN_SHOP gives {4, 1}, the group of
// GOLDBAR_SHOP with a template of its own, while five offer types share {0, 5}. The default {-1,
// -1} makes SetShopInfo pass the row by.
PanelShop::Placement PanelShop::PlacementOf(ESectionType type) {
    switch (type) {
        case ESectionType::GOLDBAR_SHOP: return {4, 0};
        case ESectionType::COIN_SHOP: return {4, 1};
        case ESectionType::BOOSTER_SHOP: return {3, 2};
        case ESectionType::PACK_SHOP: return {2, 3};
        case ESectionType::CURATION: return {1, 4};
        case ESectionType::DAILY_OFFER:
        case ESectionType::UNLOCK_OFFER:
        case ESectionType::NORMAL_QUEST_OFFER:
        case ESectionType::RUSH_OFFER:
        case ESectionType::MASTERS_OFFER: return {0, 5};
        case ESectionType::NORMAL_OFFER: return {0, 6};
        case ESectionType::MASTERS_PACK_SHOP: return {2, 7};
        default: return {};
    }
}

// Must agree with PlacementOf: a type placed in group n has to give kTabTypes[n].
// MASTERS_PACK_SHOP stands in group 2, for example, and gives PACK_SHOP, the third tab.
ESectionType PanelShop::TabTypeOf(ESectionType type) {
    switch (type) {
        case ESectionType::UNLOCK_OFFER:
        case ESectionType::NORMAL_QUEST_OFFER:
        case ESectionType::RUSH_OFFER:
        case ESectionType::MASTERS_OFFER:
        case ESectionType::NORMAL_OFFER: return ESectionType::DAILY_OFFER;
        case ESectionType::COIN_SHOP: return ESectionType::GOLDBAR_SHOP;
        case ESectionType::MASTERS_PACK_SHOP: return ESectionType::PACK_SHOP;
        default: return type;
    }
}

// The first section whose rectangle spans the view's middle decides. With the middle at 400, one
// from 150 to 380 is passed over and one from 390 to 700 sets the tab. When the middle falls in a
// gap between sections, the last tab stays lit.
void PanelShop::OnUpdate() {
    const float middle = m_Scroll->ScreenRect().Center().y;
    for (const auto& [id, section] : m_DicSection) {
        const UIRect rect = section->GetComponent<Widget>()->ScreenRect();
        if (rect.min.y > middle || rect.max.y < middle) continue;
        UIManager::Instance().ShopTabChange(TabTypeOf(static_cast<ESectionType>(section->Row()->SectionType)));
        return;
    }
}

// The three arrays must keep the order of kTabTypes, since one index serves the button, its two
// looks and its type. The section templates are hidden here and serve as sources for
// PlaceSection's copies.
void PanelShop::OnWake() {
    m_TabBtn = {m_OfferBtn, m_FishBtn, m_PackBtn, m_BoosterBtn, m_GoodsBtn};
    m_TabBtnOn = {m_OfferBtnOn, m_FishBtnOn, m_PackBtnOn, m_BoosterBtnOn, m_GoodsBtnOn};
    m_TabBtnOff = {m_OfferBtnOff, m_FishBtnOff, m_PackBtnOff, m_BoosterBtnOff, m_GoodsBtnOff};
    for (const Ref<UIShopSection>& section : m_TrSectionType) section->SetActive(false);
    for (const Ref<SceneObject>& tab : m_TabBtn) tab->OnClick(this, &PanelShop::OnClickFunction);
}

void PanelShop::OnIn(bool) {
    UIManager& hub = UIManager::Instance();
    hub.ShopRefresh.Assign(this, &PanelShop::OnShopOpen);
    ShopNews::Instance().OnShopRefreshDelegateEvent.Add(this, &PanelShop::SetShopInfo);
    // The sections' texts are set in code, so a new language fills them again.
    Localization::Instance().Changed.Add(this, &PanelShop::SetShopInfo);
    hub.OutNow();
    ShopManager::Instance().SetDailyOfferTime();
    OnShopOpen();
    hub.ShopTabChange.Assign(this, &PanelShop::OnSectionTabChange);
}

// Takes back the four registrations made in OnIn; one left behind would let a shop refresh, a
// language change or the hub call into a page that has been closed.
void PanelShop::OnOut() {
    ShopNews::Instance().OnShopRefreshDelegateEvent.Remove(this, &PanelShop::SetShopInfo);
    Localization::Instance().Changed.Remove(this, &PanelShop::SetShopInfo);
    UIManager& hub = UIManager::Instance();
    hub.ShopTabChange.RemoveAll(this);
    hub.ShopRefresh.RemoveAll(this);
    UIPopupPanel::OnOut();
}

void PanelShop::OnBackButton() { UIManager::Instance().MainTabChange(CommonDefine::eMainTabState::Main); }

void PanelShop::OnShopOpen() {
    m_coSync.Stop();
    m_coSync = StartRoutine(OnShopSync());
}

Routine PanelShop::OnShopSync() {
    co_await NextFrame{};
    // Until the server has told the shop's offers the list stays as it was.
    while (!ShopManager::Instance().IsShopSync()) co_await NextFrame{};
    SetShopInfo();
    StartRoutine(ResetPosition());
}

Routine PanelShop::ResetPosition() {
    constexpr float kSettleSeconds = 0.2f;
    // Raised before the first wait: while the list settles and jumps, sections that pass the
    // middle would otherwise replace the tab just selected.
    m_IsReposition = true;
    co_await Seconds{kSettleSeconds};
    m_Scroll->ResetPosition();
    co_await NextFrame{};
    if (m_IsPosResetCheck && m_BlankTop) {
        const SceneObject& view = m_Scroll->Object();
        const float top = m_Scroll->LocalRect().max.y;
        const float anchor = view.ToLocal(m_BlankTop->ToWorld(Vec3(0))).y;
        // Moves the view by the gap between its top edge and the target, both in the scroll view's
        // own space. With the top at 300 and the target at -500 the offset grows by 800. The clamp
        // stops at the list's end, so a target near the bottom may come to rest below the top
        // edge.
        const Vec2 offset = m_Scroll->Offset() + Vec2(0, top - anchor);
        m_Scroll->SetOffset(glm::clamp(offset, Vec2(0), m_Scroll->Range()));
        co_await NextFrame{};
    }
    m_IsPosResetCheck = false;
    m_IsReposition = false;
}

void PanelShop::OnClickFunction(SceneObject& go) {
    for (size_t tab = 0; tab < m_TabBtn.size(); ++tab) {
        if (&go != m_TabBtn[tab].Get()) continue;
        OnSectionTabChange(kTabTypes[tab]);
        ShopManager::Instance().SetShopOpenType(kTabTypes[tab]);
        OnShopOpen();
        return;
    }
}

void PanelShop::OnSectionTabChange(ESectionType type) {
    if (m_IsReposition || type == m_PrevSectionType) return;
    m_PrevSectionType = type;
    for (size_t tab = 0; tab < kTabTypes.size(); ++tab) {
        const bool on = kTabTypes[tab] == type;
        m_TabBtnOn[tab]->SetActive(on);
        m_TabBtnOff[tab]->SetActive(!on);
    }
}

bool PanelShop::IsOnSale(const CRefShopSection& row, const RowList<CRefShopProduct>* products) {
    const ShopManager& shop = ShopManager::Instance();
    const bool isCuration = static_cast<ESectionType>(row.SectionType) == ESectionType::CURATION;
    const bool hasProducts = products && !products->empty();
    if (!shop.IsSectionClientVersen(row) || (!hasProducts && !isCuration) || row.OnOff == 0) return false;
    // ActiveMapID 0 sets no map condition. Another value must equal MaxUnLockMap, not merely be
    // reached: a row with 5 is not on sale for a player whose highest map is 6.
    if (row.ActiveMapID != 0 && row.ActiveMapID != AccountManager::Instance().MaxUnLockMap()) return false;
    if (!shop.ShopTimeCheck(row.SalesType, row.SalesStart, row.SalesEnd)) return false;
    // The curation sells the lures of its slots rather than products.
    if (isCuration) return shop.CurationInfo() && !shop.CurationInfo()->SlotInfos.empty();
    // At least one product must be on sale.
    const bool isSkip = static_cast<ESectionType>(row.SectionType) == ESectionType::MASTERS_PACK_SHOP;
    // The list cannot be null here: a missing or empty one gets past the first test only for the
    // curation, which has returned by now.
    return std::ranges::any_of(*products, [&](const CRefShopProduct* p) { return shop.IsProductItemOn(*p, isSkip); });
}

// Meant for a row that IsOnSale has passed. Offer.product holds a different id by type: the
// section for the daily offer, the product for unlock, rush, masters and quest offers, the pack
// group for MASTERS_PACK_SHOP, and 0 for the rest.
PanelShop::Offer PanelShop::OfferOf(const CRefShopSection& row, const RowList<CRefShopProduct>* products,
                                    const Chosen& chosen) {
    const ShopManager& shop = ShopManager::Instance();
    const auto first = [products](int id) -> const CRefShopProduct* {
        if (!products) return nullptr;
        const auto found = std::ranges::find_if(*products, [id](const CRefShopProduct* p) { return p->ID == id; });
        return found != products->end() ? *found : nullptr;
    };
    const auto eventOffer = [&](int id) -> Offer {
        const CRefShopProduct* product = id >= 1 ? first(id) : nullptr;
        return {product && shop.IsProductItemOn(*product, false) && shop.isPremiumLicense(product), id};
    };
    switch (static_cast<ESectionType>(row.SectionType)) {
        case ESectionType::DAILY_OFFER: return {row.SectionID == chosen.daily, chosen.daily};
        case ESectionType::UNLOCK_OFFER: {
            Offer offer;
            // The loop runs to its end, so the last id on sale decides: with 11 and 12 both on
            // sale the section offers 12.
            for (const int id : chosen.unlock) {
                const CRefShopProduct* product = first(id);
                if (!product || !shop.IsProductItemOn(*product, false)) continue;
                offer = {shop.isPremiumLicense(product), product->ID};
            }
            return offer;
        }
        case ESectionType::NORMAL_QUEST_OFFER: return QuestOffer(first);
        case ESectionType::RUSH_OFFER: return eventOffer(chosen.rush);
        case ESectionType::MASTERS_OFFER: return eventOffer(chosen.masters);
        case ESectionType::MASTERS_PACK_SHOP: {
            const auto* rows = chosen.mastersGroup >= 1
                                   ? CReferenceManager::Instance().FindRefMastersPackGroup(chosen.mastersGroup)
                                   : nullptr;
            const bool listed = rows && std::ranges::any_of(*rows, [&](const CRefMastersPackGroup* r) {
                                    return first(r->ProductID) != nullptr;
                                });
            return {listed, chosen.mastersGroup};
        }
        case ESectionType::NORMAL_OFFER: {
            // A starter offer counts only where the section lists its product; then its end time
            // decides. With no starter, or in a section that does not sell it, the sale checks
            // already made are enough.
            const auto& starter = chosen.starter;
            if (starter && first(starter->ProductID))
                return {starter->EndTime > FishingNetwork::Instance().ServerTime(), 0};
            return {true, 0};
        }
        default: return {true, 0};
    }
}

template <class First>
PanelShop::Offer PanelShop::QuestOffer(const First& first) {
    QuestManager& quests = QuestManager::Instance();
    const DailyEventInfo& quest = quests.NormalQuestInfo();
    if (quest.IsNewSeason || !quests.GetEventOpenCheck(quest.EventType, -1)) return {};
    const CRefQuestSeason* season = DataManager::Instance().GetQuestSeason(quest.SeasonID, quest.SeasonGroupID);
    const auto* rows = season ? CReferenceManager::Instance().FindRefQuestOfferGroup(season->OfferGroupID) : nullptr;
    if (!rows || rows->empty()) return {};
    const ShopManager& shop = ShopManager::Instance();
    const uint8_t vip = AccountManager::Instance().VIPGroupID();
    Offer offer;
    // Rows of other days, rows with 0 in the player's VIP column and products not on sale are
    // passed over. The first row that may be shown ends the search. If none may, the last
    // candidate comes back with shown false, which SetShopInfo treats as no section.
    for (const CRefQuestOfferGroup* row : *rows) {
        if (row->SalesDay != quest.DailyQuestStartDay) continue;
        // A VIP group other than 1 to 3 gets 0 and so sees no quest offer. For group 2 with VIP2
        // at 3, the offer carries order 3, which PlaceSection uses in place of the row's
        // ViewOrder.
        const int order = vip == 1 ? row->VIP1 : vip == 2 ? row->VIP2 : vip == 3 ? row->VIP3 : 0;
        if (order == 0) continue;
        const CRefShopProduct* product = first(row->ProductID);
        if (!product || !shop.IsProductItemOn(*product, false)) continue;
        offer = {shop.isPremiumLicense(product), product->ID, order};
        if (offer.shown) break;
    }
    return offer;
}

void PanelShop::SetShopInfo() {
    ShopManager& shop = ShopManager::Instance();
    const ESectionType selected = shop.SelectSectionType;
    // The groups are hidden first; PlaceSection shows a group again when it puts a section in it,
    // so a group that lost its last section stays hidden.
    for (const cSectionGroupInfo& group : m_SectionGroupInfo) group.m_Obj->SetActive(false);
    DataManager& data = DataManager::Instance();
    std::vector<const CRefShopSection*> rows;
    for (const auto& [id, row] : data.DicSectionInfos()) rows.push_back(row);
    std::ranges::stable_sort(rows, {}, &CRefShopSection::ViewOrder);
    const Chosen chosen{.daily = shop.GetDailyOfferID(),
                        .rush = shop.GetRushOfferID(),
                        .masters = shop.GetMastersOfferID(),
                        .mastersGroup = shop.GetMastersPackGroupID(),
                        .starter = shop.StarterOfferInfo,
                        .unlock = shop.GetUnlockEventList()};
    bool first = true;
    bool found = false;
    std::array<bool, kGroupCount> groupStarted{};
    for (const CRefShopSection* row : rows) {
        const Placement place = PlacementOf(static_cast<ESectionType>(row->SectionType));
        if (place.group < 0 || place.templateIndex >= static_cast<int>(m_TrSectionType.size())) continue;
        const RowList<CRefShopProduct>* products = data.GetProductList(row->SectionID);
        const bool wasBuilt = m_DicSection.contains(row->SectionID);
        const bool onSale = IsOnSale(*row, products);
        const Offer offer = onSale ? OfferOf(*row, products, chosen) : Offer{};
        const Ref<UIShopSection> section = PlaceSection(*row, products, onSale && offer.shown, offer);
        if (section) {
            const bool startsGroup = !std::exchange(groupStarted[place.group], true);
            CheckTarget(*section, wasBuilt && startsGroup ? GroupOf(*row) : nullptr, selected, first, found);
        }
        // A section that was built before and has just been removed also takes the first place, so
        // a match after it still becomes a scroll target.
        if (section || wasBuilt) first = false;
    }
    shop.OpenSectionID = 0;
    if (selected != ESectionType::NONE) OnSectionTabChange(selected);
    // The selection is used up by one build. Left in place, the next purchase's refresh would
    // choose a scroll target and switch the tab again.
    shop.SetShopOpenType(ESectionType::NONE);
}

const cSectionGroupInfo* PanelShop::GroupOf(const CRefShopSection& row) const {
    const int group = PlacementOf(static_cast<ESectionType>(row.SectionType)).group;
    return group >= 0 && group < static_cast<int>(m_SectionGroupInfo.size()) ? &m_SectionGroupInfo[group] : nullptr;
}

// A section is reached by its own top; one built before that starts its group, by the group's top, so that the group's
// heading shows above it.
void PanelShop::CheckTarget(const UIShopSection& section, const cSectionGroupInfo* builtIn, ESectionType selected,
                            bool& first, bool& found) {
    if (m_IsPosResetCheck || static_cast<ESectionType>(section.Row()->SectionType) != selected) return;
    // A match at the very top of the list needs no scroll beyond the reset to the start; found
    // then keeps later sections of the same type from becoming the target.
    if (first || found) {
        found = true;
        return;
    }
    m_IsPosResetCheck = true;
    if (!builtIn) {
        m_BlankTop = section.TopMarker();
    } else if (builtIn->m_TopDeco) {
        m_BlankTop = builtIn->m_TopDeco;
    }
}

Ref<UIShopSection> PanelShop::PlaceSection(const CRefShopSection& row, const RowList<CRefShopProduct>* products,
                                           bool shown, const Offer& offer) {
    const Placement place = PlacementOf(static_cast<ESectionType>(row.SectionType));
    const cSectionGroupInfo* group =
        place.group < static_cast<int>(m_SectionGroupInfo.size()) ? &m_SectionGroupInfo[place.group] : nullptr;
    auto built = m_DicSection.find(row.SectionID);
    if (built == m_DicSection.end()) {
        if (!shown) return {};
        SceneObject& parent = group && group->m_Table ? group->m_Table->Object() : *m_TrParent;
        const Ref<UIShopSection>& source = m_TrSectionType[place.templateIndex];
        source->SetActive(true);
        Ref<UIShopSection> section = Scene::Instance().Instantiate(source, parent);
        source->SetActive(false);
        if (!section) return {};
        section->SetActive(true);
        built = m_DicSection.emplace(row.SectionID, section).first;
    } else if (!shown) {
        built->second->Object().Destroy();
        m_DicSection.erase(built);
        return {};
    }
    // The group orders its sections by name; a quest offer's place depends on the player's group, which another
    // player of the same run may not share.
    SceneObject& object = built->second->Object();
    // Nine digits with leading zeros make the text order match the number order: 2 gives 000000002
    // and sorts before 000000010, where a plain 10 would come before 2. An unchanged name skips
    // the move below.
    const std::string name = fmt::format(fmt::runtime(kSectionName), offer.order > 0 ? offer.order : row.ViewOrder);
    if (object.Name() != name) {
        object.SetName(name);
        PlaceByName(object);
    }
    if (group) group->m_Obj->SetActive(true);
    built->second->SetSection(&row, products, offer.product);
    return built->second;
}
