#pragma once

#include <map>
#include <optional>

#include "base/time/DateTime.h"
#include "core/SceneComponent.h"
#include "refdata/tables/RowList.h"
#include "shop/screens/UISectionItemProperty.h"
#include "views/shop/UISpecialOfferProperty.h"

class Grid;
class Label;
class TextureWidget;
struct CRefShopSection;

/// One section of the shop: its title and description, the countdown of its sales window, and either an item for each
/// of its products on sale or one offer shown as item cards, with its price and buy button. Items are kept between
/// fills: refilled in place, made when a product comes on sale and destroyed when it goes off.
class UIShopSection final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Fills the section from its row and the row's products, which belong to the reference data. `offer` is the
    /// product or group that the shop chose for an offer section.
    void SetSection(const CRefShopSection* row, const RowList<CRefShopProduct>* products, int offer);

    const CRefShopSection* Row() const { return m_Sectioninfo; }
    /// The marker at the section's top, which the shop scrolls to.
    Ref<SceneObject> TopMarker() const { return m_TrTopBlack; }
    const Refs<UISectionItemProperty>& CurationItems() const { return m_listCuration; }
    /// The items by product id.
    const std::map<int, Ref<UISectionItemProperty>>& Items() const { return m_dicItem; }
    /// The countdown's text, empty when none runs.
    Ref<Label> CountdownLabel() const { return m_SectionTime; }
    /// The product that the offer's buy button buys; null for a section of items.
    const CRefShopProduct* OfferProduct() const { return m_Productinfon; }
    EDailyOfferSlot DailyOfferSlot() const { return m_IsDailyOffer ? m_DailyOfferSlot : EDailyOfferSlot::NONE; }
    const Refs<UISpecialOfferProperty>& Cards() const { return m_listSpecialItem; }

    /// The countdown's text for `left` time: days and hours, else hours and minutes, else minutes and seconds.
    static std::string FormatTimeLeft(TimeSpan left);

private:
    void OnWake() override;
    void OnClickFunction(SceneObject& go);
    /// Returns how many items are shown.
    int SetProductGrid(RowList<CRefShopProduct> products);
    /// Returns the number of slots.
    int SetCurationItems();
    void SetCountdown(const CRefShopSection& row);
    void SetDailyOffer();
    void SetThemedOffer(ESectionType type, const CRefShopProduct* product);
    void SetNormalOffer(const CRefShopSection& row, const CRefShopProduct& product);
    int SetMastersPacks(const RowList<CRefShopProduct>& products, int group);
    void SetTag(const CRefShopProduct& product);
    void SetSpecialItemInfo(const CRefShopProduct& product);
    /// Shows the countdown with its frame and hurry-up mark, or hides all three for none.
    void ShowCountdown(std::optional<DateTime> end);
    /// A made or refilled item of a product, by its id.
    void PlaceItem(const CRefShopProduct& product, int number);
    void StartCountdown(DateTime end);
    Routine SectionEndTime(DateTime end);

    const CRefShopSection* m_Sectioninfo = nullptr;
    const CRefShopProduct* m_Productinfon = nullptr;
    bool m_IsDailyOffer = false;
    bool m_IsNormalOffer = false;
    EDailyOfferSlot m_DailyOfferSlot = EDailyOfferSlot::NONE;
    Refs<UISpecialOfferProperty> m_listSpecialItem;
    std::map<int, Ref<UISectionItemProperty>> m_dicItem;
    /// The curation's items, reused by slot.
    Refs<UISectionItemProperty> m_listCuration;
    RoutineHandle m_coEndTime;

    Ref<Label> m_SectionName, m_DescInfo, m_SectionTime;
    Ref<SceneObject> m_SectionTimeInfo, m_HurryUPAni, m_TrTopBlack;
    Ref<Grid> m_Grid;
    Ref<UISectionItemProperty> m_TrBaseItem;
    // An offer's parts.
    Ref<Grid> m_CardParent;
    Ref<UISpecialOfferProperty> m_CardTemplate;
    Ref<TextureWidget> m_SectionTexture;
    Ref<SceneObject> m_TagGroup, m_OneTimeOffer, m_buyBtn, m_InfoBtn;
    Ref<Label> m_TagValue, m_PriceCount;
    /// The currency beside an offer's price; neither for a store price or a free slot.
    Ref<SceneObject> m_PriceCoinIcon, m_PriceGoldIcon;
    Ref<SceneObject> m_MasterBack, m_RushBack, m_QuestBack, m_DailyBack, m_UnlockQuestBack;
    Ref<Label> m_MasterTitle, m_RushTitle, m_QuestTitle, m_UnlockQuestTitle;
};
