/*
 * Shows a list of reward items in the layout's fixed slots and lays out the grid again.
 */
#include "views/events/UIEventRewardItemRow.h"

#include "engine/scene/Binder.h"
#include "engine/ui/containers/Grid.h"
#include "views/events/UIEventRewardItemSlot.h"

void UIEventRewardItemRow::Bind(Binder& bind) { bind(FIELD(Grid), FIELD(Slots)); }

void UIEventRewardItemRow::Show(const std::vector<ItemRewardInfo>& rewardItems) {
    SetActive(true);
    // Hiding all slots first keeps items of a longer earlier list from staying visible.
    for (const auto& slot : Slots) slot->Hide();
    // Five items in three slots show the first three.
    const size_t shown = std::min(rewardItems.size(), Slots.size());
    for (size_t i = 0; i < shown; ++i) Slots[i]->InitItem(rewardItems[i]);
    Grid->Reposition();
}
