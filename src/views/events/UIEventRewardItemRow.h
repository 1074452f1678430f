#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "views/events/ItemRewardInfo.h"

class Grid;
class UIEventRewardItemSlot;

/// A row of reward slots, as many as its layout has: it shows the first items, one a slot, and hides the rest.
class UIEventRewardItemRow final : public Component {
public:
    void Bind(Binder& bind) override;

    void Show(const std::vector<ItemRewardInfo>& rewardItems);
    void Hide() { SetActive(false); }

    const Refs<UIEventRewardItemSlot>& SlotList() const { return Slots; }

private:
    Ref<::Grid> Grid;
    Refs<UIEventRewardItemSlot> Slots;
};
