#pragma once

#include "core/SceneComponent.h"

class Label;
class ProgressBar;
class Sprite;

/// The lure's stamina, length and hit rate at its level, and what its next level adds once the cards are there.
class UILureUpgradeSlot : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void SetInfo(int FishID);

private:
    Ref<Label> m_LabelHP, m_LabelLength, m_LabelLengthPlus, m_LabelTarget, m_LabelTargetPlus;
    Ref<Sprite> m_HPGauge, m_LengthGauge, m_LengthGaugePlus, m_TargetGauge, m_TargetGaugePlus;
    Ref<ProgressBar> m_HPGaugeBar, m_LengthGaugeBar, m_LengthGaugePlusBar, m_TargetGaugeBar, m_TargetGaugePlusBar;
};
