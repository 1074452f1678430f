#pragma once

#include "engine/scene/Ref.h"

class Sprite;
class UIMileStoneSlot;

/// What the quest page's and the beginner quests' milestone strips show of the slot that they centre on.
namespace MileStoneStrip {

/// The sprites of the reward line under a strip.
struct RewardLine {
    Ref<Sprite> body, top, gradient;
};

/// Moves the highlight from the slot centred before, if any, to `slot`, which becomes the centred one.
void MoveHighlight(Ref<UIMileStoneSlot>& centred, const Ref<UIMileStoneSlot>& slot);
/// The reward line and the centred slot's highlight turn gold while its milestone can be claimed.
void ShowClaimable(const RewardLine& line, UIMileStoneSlot& slot, bool claimable);

}  // namespace MileStoneStrip
