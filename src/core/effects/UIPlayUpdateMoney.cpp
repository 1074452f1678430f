/*
 * Plays the particle bursts for a gain of coins or gold bars. `PlayUpdateMoney` moves both start
 * points to the middle of the screen, then runs one routine for each currency asked for. Each
 * routine has its own handle, so the two can run side by side while a repeat replaces the earlier
 * run of the same currency.
 */
#include "core/effects/UIPlayUpdateMoney.h"

#include "engine/device/Screen.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/UIRoot.h"

namespace {

void Restart(const Ref<ParticleSystem>& particles) {
    // Stopped first, so that a burst still in progress begins again.
    particles->Stop();
    particles->Play();
}

}  // namespace

void UIPlayUpdateMoney::Bind(Binder& bind) {
    bind(FIELD(tfUpCoinStart), FIELD(ptUpCoinStart), FIELD(ptUpCoinEnd), FIELD(tfUpGoldBarStart),
         FIELD(ptUpGoldBarStart), FIELD(ptUpGoldBarEnd));
}

void UIPlayUpdateMoney::PlayUpdateMoney(bool bUpCoin, bool bUpGoldBar) {
    // On an inactive object the call is dropped, not put off until it is shown.
    if (!ActiveInHierarchy()) return;
    const Vec3 center = UIRoot::ScreenToWorld(Vec2(Screen::Instance().Size()) * 0.5f);
    tfUpCoinStart->SetPosition(center);
    tfUpGoldBarStart->SetPosition(center);
    if (bUpCoin) {
        m_RoutineUpCoin.Stop();
        m_RoutineUpCoin = StartRoutine(UpCoin());
    }
    if (bUpGoldBar) {
        m_RoutineUpGoldBar.Stop();
        m_RoutineUpGoldBar = StartRoutine(UpGoldBar());
    }
}

Routine UIPlayUpdateMoney::UpCoin() {
    co_await NextFrame{};
    Restart(ptUpCoinStart);
    // The end burst was meant to follow the start particles' life, but this wait is always negative: it comes at once.
    const float lifetime = ptUpCoinStart->StartLifetime();
    co_await Seconds{lifetime + lifetime / -0.3f};
    Restart(ptUpCoinEnd);
}

Routine UIPlayUpdateMoney::UpGoldBar() {
    co_await NextFrame{};
    // Unlike the coins, both gold bar bursts are started in the same frame, with no wait between
    // them.
    Restart(ptUpGoldBarStart);
    Restart(ptUpGoldBarEnd);
}
