#pragma once

#include "messages/Enums.h"

/// One item as a reward popup shows it: its kind, which row of its kind, and how many.
struct ItemRewardInfo {
    EItemType Type = EItemType::NONE;
    int Key = 0;
    int Amount = 0;
};
