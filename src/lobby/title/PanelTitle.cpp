#include "lobby/title/PanelTitle.h"

#include "core/localisation/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"

namespace {

constexpr int kMostDots = 3;
constexpr float kDotSeconds = 0.4f;

}  // namespace

void PanelTitle::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_status));
}

void PanelTitle::OnIn(bool) {
    StopAllRoutines();
    m_status->SetActive(true);
    StartRoutine(AnimateStatus());
}

void PanelTitle::PlayState(TitleState state) {
    m_state = state;
    if (state != TitleState::Connected) return;
    StopAllRoutines();
    m_status->SetActive(false);
    m_isStart = true;
}

Routine PanelTitle::AnimateStatus() {
    for (int dots = 0;; dots = (dots + 1) % (kMostDots + 1)) {
        m_status->SetText(Localize("CommonLoading") + std::string(dots, '.'));
        co_await Seconds{kDotSeconds};
    }
}
