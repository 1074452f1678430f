#pragma once

#include "messages/Enums.h"

/// The item behind a reward slot, and the popup that tells about it.
namespace ItemInfo {

/// Opens the information popup of the item; nothing for a key of 0 or less, an unknown row or a type without one.
void OpenItemInfoPopup(EItemType itemType, int ItemKey, int itemAmout);
/// The pack that a pack-variation group gives at the player's highest unlocked map; 0 when it gives none.
int PackOfVariation(int groupID);

}  // namespace ItemInfo
