/*
 * Animates a loading text until the connection is complete, and hides it meanwhile whenever a
 * popup is open or the screen counts as started.
 */
#include "lobby/title/PanelTitle.h"

#include "core/localisation/Localization.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"

namespace {

constexpr int kMostDots = 3;
constexpr float kDotSeconds = 0.4f;

}  // namespace

void PanelTitle::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(goStatus), FIELD(m_status));
}

void PanelTitle::OnIn(bool) {
    StopAllRoutines();
    StartRoutine(AnimateStatus());
}

void PanelTitle::OnUpdate() {
    // While a popup asks the player, the game is not busy.
    goStatus->SetActive(!m_isStart && !UIPopupPanelManager::CurrentMainPopupPanel());
}

void PanelTitle::PlayState(TitleState state) {
    m_state = state;
    if (state != TitleState::Connected) return;
    // The loading animation has no end of its own, so it is stopped here.
    StopAllRoutines();
    m_isStart = true;
}

Routine PanelTitle::AnimateStatus() {
    // The count runs 0, 1, 2, 3 and then (3 + 1) % 4 = 0.
    for (int dots = 0;; dots = (dots + 1) % (kMostDots + 1)) {
        m_status->SetText(Localize("CommonLoading") + std::string(dots, '.'));
        co_await Seconds{kDotSeconds};
    }
}
