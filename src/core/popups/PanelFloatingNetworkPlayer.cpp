/*
 * Runs the reconnecting sign: showing starts the intro clip and the seconds counter side by side,
 * hiding stops both and starts the outro, whose end switches the object off. Both entry points
 * stop every running routine first, so a new call never leaves two counters writing the label.
 */
#include "core/popups/PanelFloatingNetworkPlayer.h"

#include "base/text/Rounding.h"
#include "core/util/Utility.h"

namespace {

/// How often, in real seconds, the count is written.
constexpr float kCountInterval = 0.5f;

}  // namespace

void PanelFloatingNetworkPlayer::Bind(Binder& bind) {
    bind(FIELD(m_Time), FIELD(m_Animation), FIELD(m_IntroAniClip), FIELD(m_OutroAniClip));
}

void PanelFloatingNetworkPlayer::ShowFloatingNetwork() {
    StopAllRoutines();
    AnimationPlay(true);
    StartRoutine(CountTime());
}

void PanelFloatingNetworkPlayer::HideFloatingNetwork() {
    StopAllRoutines();
    AnimationPlay(false);
}

void PanelFloatingNetworkPlayer::AnimationPlay(bool isIntro) {
    m_IsIntro = isIntro;
    if (m_IntroAniClip.empty() || m_OutroAniClip.empty()) return;
    StartRoutine(Utility::AnimationPlay(m_Animation, isIntro ? m_IntroAniClip : m_OutroAniClip,
                                        {this, &PanelFloatingNetworkPlayer::OnAnimationEnd}));
}

void PanelFloatingNetworkPlayer::OnAnimationEnd() {
    // The end of either clip arrives here, and m_IsIntro tells which one it was.
    if (ActiveInHierarchy() && !m_IsIntro) Object().SetActive(false);
}

Routine PanelFloatingNetworkPlayer::CountTime() {
    if (!m_Time) co_return;
    // Real time, so that the count goes on while the game is paused.
    const double start = Time().UnscaledNow();
    for (;;) {
        const double elapsed = Time().UnscaledNow() - start;
        // Halves round to the even neighbour: 0.5 shows 0, while 1.5 and 2.5 both show 2.
        m_Time->SetText(Utility::SafeStringFormat("{0}", static_cast<int64_t>(RoundHalfToEven(elapsed))));
        co_await RealSeconds{kCountInterval};
    }
}
