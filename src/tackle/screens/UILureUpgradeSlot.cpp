/*
 * Hands the slot's labels, gauges and bars to the shared lure upgrade routine in UIUtility, so
 * this component works out no figures of its own.
 */
#include "tackle/screens/UILureUpgradeSlot.h"

#include "engine/ui/widgets/ProgressBar.h"
#include "views/UIUtilityTables.h"

void UILureUpgradeSlot::Bind(Binder& bind) {
    bind(FIELD(m_LabelHP), FIELD(m_HPGauge), FIELD(m_HPGaugeBar), FIELD(m_LabelLength), FIELD(m_LengthGauge),
         FIELD(m_LengthGaugeBar), FIELD(m_LabelLengthPlus), FIELD(m_LengthGaugePlus), FIELD(m_LengthGaugePlusBar),
         FIELD(m_LabelTarget), FIELD(m_TargetGauge), FIELD(m_TargetGaugeBar), FIELD(m_LabelTargetPlus),
         FIELD(m_TargetGaugePlus), FIELD(m_TargetGaugePlusBar));
}

// Each group lists label, gauge, bar in that order, and the designated names must follow the order
// in which the struct declares them. The hp group has no gain partner, unlike length and target.
void UILureUpgradeSlot::SetInfo(int FishID) {
    UIUtility::SetLureUpgradeInfo(FishID, {.hp = {m_LabelHP, m_HPGauge, m_HPGaugeBar},
                                           .length = {m_LabelLength, m_LengthGauge, m_LengthGaugeBar},
                                           .lengthGain = {m_LabelLengthPlus, m_LengthGaugePlus, m_LengthGaugePlusBar},
                                           .target = {m_LabelTarget, m_TargetGauge, m_TargetGaugeBar},
                                           .targetGain = {m_LabelTargetPlus, m_TargetGaugePlus, m_TargetGaugePlusBar}});
}
