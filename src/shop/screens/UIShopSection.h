#pragma once

#include <map>

#include "base/time/DateTime.h"
#include "core/SceneComponent.h"
#include "refdata/tables/RowList.h"
#include "shop/screens/UISectionItemProperty.h"

class Grid;
class Label;
struct CRefShopSection;

/// One section of the shop: its title and description, the countdown of its sales window, and an item for each of
/// its products on sale. Items are kept between fills: refilled in place, made when a product comes on sale and
/// destroyed when it goes off.
class UIShopSection final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Fills the section from its row and the row's products, which belong to the reference data. `offer` is the
    /// product or group that the shop chose for an offer section.
    void SetSection(const CRefShopSection* row, const RowList<CRefShopProduct>* products, int offer);

    const CRefShopSection* Row() const { return m_SectionInfo; }
    /// The marker at the section's top, which the shop scrolls to.
    Ref<SceneObject> TopMarker() const { return m_TrTopBlack; }
    const Refs<UISectionItemProperty>& CurationItems() const { return m_CurationItems; }
    /// The items by product id.
    const std::map<int, Ref<UISectionItemProperty>>& Items() const { return m_DicItem; }
    /// The countdown's text, empty when none runs.
    Ref<Label> CountdownLabel() const { return m_TimeLabel; }

    /// The countdown's text for `left` time: days and hours, else hours and minutes, else minutes and seconds.
    static std::string FormatTimeLeft(TimeSpan left);

private:
    void OnWake() override;
    /// Returns how many items are shown.
    int SetProductGrid(RowList<CRefShopProduct> products);
    /// Returns the number of slots.
    int SetCurationItems();
    void SetCountdown(const CRefShopSection& row);
    void StartCountdown(DateTime end);
    Routine SectionEndTime(DateTime end);

    const CRefShopSection* m_SectionInfo = nullptr;
    std::map<int, Ref<UISectionItemProperty>> m_DicItem;
    /// The curation's items, reused by slot.
    Refs<UISectionItemProperty> m_CurationItems;
    RoutineHandle m_coEndTime;

    Ref<Label> m_Title, m_Desc, m_TimeLabel;
    Ref<SceneObject> m_TimeFrame, m_HurryUp, m_TrTopBlack;
    Ref<Grid> m_ItemParent;
    Ref<UISectionItemProperty> m_ItemTemplate;
};
