/*
 * Applies the screen settings, starts the popup and audio managers, and then moves on to the
 * title.
 */
#include "app/phases/PhaseInitialize.h"

#include "core/PhaseManager.h"
#include "core/audio/AudioManager.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/device/Screen.h"

void PhaseInitialize::OnInit() { Screen::Instance().RunsInBackground = true; }

void PhaseInitialize::OnEnter() {
    Screen& screen = Screen::Instance();
    screen.TargetFrameRate = CommonDefine::applicationFrameLate;
    screen.NeverSleeps = true;
    UIPopupPanelManager::Instance().Init();
    AudioManager::Instance().Initialize();
    StartRoutine(GoToTitle());
}

Routine PhaseInitialize::GoToTitle() {
    // The wait lets OnEnter return before the phase changes, so one change does not start inside
    // another.
    co_await NextFrame{};
    PhaseManager::Instance().ChangePhase(CommonDefine::Phase::Title);
}
