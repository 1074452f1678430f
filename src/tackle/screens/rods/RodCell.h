#pragma once

#include "engine/scene/Ref.h"
#include "messages/TackleMessages.h"

class Label;
class SceneObject;
class Sprite;

/// What the cells that list rods show alike: the list of the rod popup and the materials of a level-up.
namespace RodCell {

/// The rod's level on the back of its grade.
void ShowLevel(const Ref<Label>& level, const Ref<Sprite>& back, const CPlayerEquipInfo& rod);
/// The mark of a rod that some lure carries: inside the highlight while the cell is highlighted, else on the cell.
void ShowCarried(const Ref<SceneObject>& plain, const Ref<SceneObject>& highlighted, const CPlayerEquipInfo& rod,
                 bool isHighlighted);

}  // namespace RodCell
