/*
 * Switches accent sprites and colours for a strip of slots; it keeps no state of its own, so the
 * caller holds the centred slot.
 */
#include "quests/screens/MileStoneStrip.h"

#include "engine/ui/widgets/Sprite.h"
#include "quests/screens/UIMileStoneSlot.h"
#include "quests/screens/UIQuestContentsPage.h"

namespace MileStoneStrip {

void MoveHighlight(Ref<UIMileStoneSlot>& centred, const Ref<UIMileStoneSlot>& slot) {
    // Off comes before on: when `slot` is already the centred one, the reverse order would leave
    // its accent dark.
    if (centred) centred->Accent()->SetActive(false);
    slot->Accent()->SetActive(true);
    centred = slot;
}

void ShowClaimable(const RewardLine& line, UIMileStoneSlot& slot, bool claimable) {
    using Colours = UIQuestContentsPage;
    line.body->SetColor(claimable ? Colours::REWARD_LINE : Colours::NORMAL_LINE);
    line.top->SetColor(claimable ? Colours::REWARD_TOP : Colours::NORMAL_TOP);
    line.gradient->SetColor(claimable ? Colours::REWARD_GAR : Colours::NORMAL_GAR);
    slot.Accent()->SetSpriteName(claimable ? "Quest_Acc_Yellow" : "Quest_Acc");
}

}  // namespace MileStoneStrip
