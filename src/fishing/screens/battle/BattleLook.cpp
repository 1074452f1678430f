/*
 * Gives a score comparison and a countdown warning the same look wherever they appear. Compare
 * turns two scores into a standing, and Mark applies that standing as a colour and a flag.
 */
#include "fishing/screens/battle/BattleLook.h"

#include "core/CommonDefine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"

namespace BattleLook {

Standing Compare(int mine, int other) {
    if (mine > other) return Standing::Ahead;
    return mine < other ? Standing::Behind : Standing::Level;
}

Color ColorOf(Standing standing) {
    switch (standing) {
        case Standing::Ahead: return CommonDefine::clrBattleWin;
        case Standing::Behind: return CommonDefine::clrBattleLose;
        default: return Color{};
    }
}

void Mark(Widget* widget, SceneObject* flag, Standing standing) {
    if (widget) widget->SetColor(ColorOf(standing));
    if (flag) flag->SetActive(standing == Standing::Ahead);
}

// Label, icon and both tweens are dereferenced directly, so the four must be set before the first
// call.
void Countdown::SetWarning(bool on) const {
    const Color colour = on ? CommonDefine::clrTimeWarning : Color{};
    label->SetColor(colour);
    icon->SetColor(colour);
    for (const Ref<Tween>& tween : {scale, alpha}) {
        tween->SetEnabled(on);
        // A pulse that stops puts the countdown back as it was.
        if (!on) tween->Sample(0);
    }
}

}  // namespace BattleLook
