/*
 * Small drawing helpers shared by cells that show a rod: one writes the level on its grade's back,
 * the other picks which carried mark is lit. They keep no state and write only to the widgets
 * passed in.
 */
#include "tackle/screens/rods/RodCell.h"

#include <string>

#include "core/util/UIUtility.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "tackle/EquipManager.h"

namespace RodCell {

void ShowLevel(const Ref<Label>& level, const Ref<Sprite>& back, const CPlayerEquipInfo& rod) {
    level->SetText(std::to_string(rod.Level));
    back->SetSpriteName(UIUtility::GetLevelBackGradeName(rod.Grade));
}

void ShowCarried(const Ref<SceneObject>& plain, const Ref<SceneObject>& highlighted, const CPlayerEquipInfo& rod,
                 bool isHighlighted) {
    const bool carried = EquipManager::Instance().isEquip(rod.ID);
    // The highlighted mark sits inside the highlight, so it goes with it.
    plain->SetActive(carried && !isHighlighted);
    // At most one mark is lit. Both calls run each time, so a cell reused for a rod that no lure
    // carries loses its old mark.
    highlighted->SetActive(carried && isHighlighted);
}

}  // namespace RodCell
