#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

class Label;
class SceneObject;
class Sprite;
class Tween;
class Widget;

/// The looks that the battle's screens share: a score against the other side's, and a countdown's warning.
namespace BattleLook {

enum class Standing { Ahead, Level, Behind };

Standing Compare(int mine, int other);
/// The win colour ahead, the lose colour behind, white when level.
Color ColorOf(Standing standing);
/// Colours the widget by the standing and shows the flag only when ahead; either may be unset.
void Mark(Widget* widget, SceneObject* flag, Standing standing);

/// A countdown's label and icon, and the two tweens that pulse it while it warns.
struct Countdown {
    Ref<Label> label;
    Ref<Sprite> icon;
    Ref<Tween> scale;
    Ref<Tween> alpha;

    /// The warning colour and the pulse, or white and still.
    void SetWarning(bool on) const;
};

}  // namespace BattleLook
