/*
 * Switches the touch-swallowing collider and the dark backing, and animates the loading text while
 * the backing is on.
 */
#include "core/popups/UserTouchDefence.h"

#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"

void UserTouchDefence::Bind(Binder& bind) {
    bind(FIELD(m_goCollider), FIELD(m_goBlackBack), FIELD(Back), FIELD(m_label));
}

void UserTouchDefence::SetCollider(bool on) {
    m_goCollider->SetActive(on);
    // With LoadingOnOff set the backing follows the collider; otherwise it is left as it was.
    if (CommonDefine::Values().LoadingOnOff) SetBlackBack(on);
}

void UserTouchDefence::SetBlackBack(bool on) {
    m_goBlackBack->SetActive(on);
    // Without this, switching on twice would leave two loops writing the label.
    StopAllRoutines();
    if (on) StartRoutine(AnimateLabel());
}

void UserTouchDefence::SetDefaultColor() { Back->SetColor(Color::FromBytes(0, 0, 0)); }

void UserTouchDefence::SetRewardCenterVideo() { Back->SetColor(Color::FromBytes(0, 0, 0, 180)); }

Routine UserTouchDefence::AnimateLabel() {
    constexpr int kMostDots = 3;
    constexpr float kDotSeconds = 0.5f;
    // Starts with three dots, then shows 0, 1, 2, 3 and round again, as (3 + 1) % 4 is 0.
    for (int dots = kMostDots;; dots = (dots + 1) % (kMostDots + 1)) {
        m_label->SetText(Localize("CommonLoading") + std::string(dots, '.'));
        co_await Seconds{kDotSeconds};
    }
}
