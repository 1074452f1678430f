#pragma once

#include "core/SceneComponent.h"

class AnimationPlayer;

/// One cell of the flag gauge: a segment that fills, and the flag that stands on the last filled cell.
class UIFlagPackGauge final : public SceneComponent {
public:
    using Finished = Callback<int>;

    void Bind(Binder& bind) override;

    void SetSlotIndex(int index) { m_SlotIndex = index; }
    int SlotIndex() const { return m_SlotIndex; }
    void OnOffGauge(bool on) { m_goGauge->SetActive(on); }
    void OnOffFlag(bool on) { m_goFlag->SetActive(on); }
    bool IsGaugeOn() const { return m_goGauge->ActiveSelf(); }
    bool IsFlagOn() const { return m_goFlag->ActiveSelf(); }
    /// Plays the segment filling; `CallbackAniGauge` runs once with the cell's number when it ends. Without an
    /// animation nothing runs.
    void PlayAniGauge(Finished CallbackAniGauge);
    void PlayAniFlag(Finished CallbackAniFlag);
    void StopAniGauge();
    void StopAniFlag();

private:
    Routine Watch(Ref<AnimationPlayer> animation, Finished* callback);

    Ref<SceneObject> m_goGauge, m_goFlag;
    Ref<AnimationPlayer> m_AniGauge, m_AniFlag;
    Finished m_CallbackAniGauge, m_CallbackAniFlag;
    RoutineHandle m_gaugeWatch, m_flagWatch;
    int m_SlotIndex = 0;
};
