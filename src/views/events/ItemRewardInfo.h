#pragma once

#include <vector>

#include "messages/Enums.h"

/// One item as a reward popup shows it: its kind, which row of its kind, and how many.
struct ItemRewardInfo {
    EItemType Type = EItemType::NONE;
    int Key = 0;
    int Amount = 0;
};

/// The items that a reward or a product gives: a package's rows in their order, one item a row (a package without
/// rows gives none), or else the item itself.
std::vector<ItemRewardInfo> RewardItemsOf(EItemType type, int key, int amount);
