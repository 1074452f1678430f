#pragma once

#include "core/SceneComponent.h"

class ParticleSystem;

/// The burst of coins or gold bars that rises from the middle of the screen when the balance grows.
class UIPlayUpdateMoney final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Restarts the effect of each currency asked for. Nothing while the effect's object is switched off.
    void PlayUpdateMoney(bool bUpCoin, bool bUpGoldBar);

private:
    Routine UpCoin();
    Routine UpGoldBar();

    Ref<SceneObject> tfUpCoinStart;
    Ref<ParticleSystem> ptUpCoinStart;
    Ref<ParticleSystem> ptUpCoinEnd;
    Ref<SceneObject> tfUpGoldBarStart;
    Ref<ParticleSystem> ptUpGoldBarStart;
    Ref<ParticleSystem> ptUpGoldBarEnd;
    RoutineHandle m_RoutineUpCoin;
    RoutineHandle m_RoutineUpGoldBar;
};
