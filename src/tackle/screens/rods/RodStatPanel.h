#pragma once

#include "core/SceneComponent.h"
#include "engine/ui/widgets/Sprite.h"
#include "views/rods/RodLook.h"

class Label;
class ProgressBar;

/// The stat panel of one rod: its level on its grade's back, its damage and attack speed with their bars, and where a
/// screen offers it, what the next level adds, drawn as bars behind the current ones.
class RodStatPanel : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// The level and its back.
    void ShowLevel(const CPlayerEquipInfo& rod);
    /// Tints the level's back, where a screen colours it by grade rather than by its picture.
    void TintLevelBack(Color colour) { m_LevelBack->SetColor(colour); }
    /// The stats of the rod's level, and of the next one when `withNext` and there is one. Draws nothing, and answers
    /// false, without the current and the highest rows.
    bool ShowStats(const CPlayerEquipInfo& rod, const RodLook::Levels& levels, bool withNext);
    /// After a level-up: the new damage and speed, the speed's bar before it, and both overlays at the new level. Draws
    /// nothing, and answers false, without the rows of the new level, of the one before and of the highest.
    bool ShowResult(const CPlayerEquipInfo& rod, const RodLook::Levels& levels);

private:
    void ShowNext(bool shown);
    void ShowGauges(EGrade grade);

    Ref<Label> m_EquipLevel;
    Ref<Sprite> m_LevelBack;
    Ref<Label> m_DmgLabel, m_DmgNextLabel, m_SpeedLabel, m_SpeedNextLabel;
    Ref<Sprite> m_DmgGauge, m_SpeedGauge;
    Ref<ProgressBar> m_DmgProgressBar, m_DmgNextProgressBar, m_SpeedProgressBar, m_SpeedNextProgressBar;
};
