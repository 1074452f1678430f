/*
 * Draws a rod's level, damage and speed from the level rows that the caller has looked up.
 * ShowStats compares the current level with the next one, while ShowResult compares the previous
 * level with the one just reached. Both place their bars between the rod's first and last levels
 * and share the helpers that switch the overlays and pick the gauge picture.
 */
#include "tackle/screens/rods/RodStatPanel.h"

#include <fmt/format.h>

#include "core/util/UIUtility.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "refdata/tables/TackleRows.h"

namespace {

/// The table keeps the speed bonus in hundredths.
constexpr int kSpeedUnit = 100;

// Damage is whole, so the decimal is only a matter of form: 12 reads "12.0".
std::string DamageText(int damage) { return fmt::format("{:.1f}", static_cast<float>(damage)); }

}  // namespace

void RodStatPanel::Bind(Binder& bind) {
    bind(FIELD(m_EquipLevel), FIELD(m_LevelBack), FIELD(m_DmgLabel), FIELD(m_DmgNextLabel), FIELD(m_SpeedLabel),
         FIELD(m_SpeedNextLabel), FIELD(m_DmgGauge), FIELD(m_SpeedGauge), FIELD(m_DmgProgressBar),
         FIELD(m_DmgNextProgressBar), FIELD(m_SpeedProgressBar), FIELD(m_SpeedNextProgressBar));
}

void RodStatPanel::ShowLevel(const CPlayerEquipInfo& rod) {
    m_EquipLevel->SetText(std::to_string(rod.Level));
    m_LevelBack->SetSpriteName(UIUtility::GetLevelBackGradeName(rod.Grade));
}

bool RodStatPanel::ShowStats(const CPlayerEquipInfo& rod, const RodLook::Levels& levels, bool withNext) {
    using namespace RodLook;
    // The check comes before any widget is touched, so a false answer leaves the panel as it was.
    if (!levels.first || !levels.last || !levels.current) return false;
    const auto& [first, last, current] = std::tie(*levels.first, *levels.last, *levels.current);
    m_DmgLabel->SetText(DamageText(Damage(current)));
    // Whole division drops the remainder: a speed of 250 reads "2".
    m_SpeedLabel->SetText(std::to_string(Speed(current) / kSpeedUnit));
    ShowGauges(rod.Grade);
    m_DmgProgressBar->SetValue(Bar(Damage(current), Damage(first), Damage(last)));
    m_SpeedProgressBar->SetValue(Bar(Speed(current), Speed(first), Speed(last)));
    const bool hasNext = withNext && levels.next;
    // This runs before the early return, so overlays left from an earlier rod are hidden when
    // there is no next level to show.
    ShowNext(hasNext);
    if (!hasNext) return true;
    const CRefEquipLevelUpGroup& next = *levels.next;
    m_DmgNextLabel->SetText("+" + DamageText(Damage(next) - Damage(current)));
    // The gain is taken in hundredths and then cut to whole units: from 250 to 470 is 220, shown
    // as "+2".
    m_SpeedNextLabel->SetText(fmt::format("+{}", (Speed(next) - Speed(current)) / kSpeedUnit));
    m_DmgNextProgressBar->SetValue(Bar(Damage(next), Damage(first), Damage(last)));
    m_SpeedNextProgressBar->SetValue(Bar(Speed(next), Speed(first), Speed(last)));
    return true;
}

bool RodStatPanel::ShowResult(const CPlayerEquipInfo& rod, const RodLook::Levels& levels) {
    using namespace RodLook;
    // Unlike ShowStats, this also needs the previous row, since the speed is drawn from it.
    if (!levels.first || !levels.last || !levels.current || !levels.previous) return false;
    const auto& [first, last, current, previous] =
        std::tie(*levels.first, *levels.last, *levels.current, *levels.previous);
    // The attack speed shows the previous level in its label and main bar and the new level in its next bar, so that
    // the overlay shows what the level-up added.
    m_DmgLabel->SetText(DamageText(Damage(current)));
    m_SpeedLabel->SetText(std::to_string(Speed(previous) / kSpeedUnit));
    ShowGauges(rod.Grade);
    m_DmgProgressBar->SetValue(Bar(Damage(current), Damage(first), Damage(last)));
    m_SpeedProgressBar->SetValue(Bar(Speed(previous), Speed(first), Speed(last)));
    ShowNext(true);
    // ShowNext(true) turns on the labels together with the bars, so the labels are emptied to
    // leave only the bars visible.
    m_DmgNextLabel->SetText("");
    m_SpeedNextLabel->SetText("");
    // The damage overlay has the same value as its main bar, so no damage gain stands out; only
    // the speed bars differ.
    m_DmgNextProgressBar->SetValue(Bar(Damage(current), Damage(first), Damage(last)));
    m_SpeedNextProgressBar->SetValue(Bar(Speed(current), Speed(first), Speed(last)));
    return true;
}

void RodStatPanel::ShowNext(bool shown) {
    for (const Ref<Label>& label : {m_DmgNextLabel, m_SpeedNextLabel}) label->SetActive(shown);
    for (const Ref<ProgressBar>& bar : {m_DmgNextProgressBar, m_SpeedNextProgressBar}) bar->SetActive(shown);
}

// Both gauges take the same picture, chosen by the rod's grade.
void RodStatPanel::ShowGauges(EGrade grade) {
    const std::string gauge = UIUtility::GetGaugeBarGradeName(grade);
    m_DmgGauge->SetSpriteName(gauge);
    m_SpeedGauge->SetSpriteName(gauge);
}
