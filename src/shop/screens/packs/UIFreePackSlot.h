#pragma once

#include "base/time/DateTime.h"
#include "core/SceneComponent.h"

class Label;

/// The lobby's free packs: how many are ready, or when the next one comes, and a touch that opens a ready one.
class UIFreePackSlot final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// The lobby's entry and exit: the slot follows the free packs in between.
    void OnIn(bool isFirstCall);
    void OnOut();
    void SetInfo();
    /// A free-pack notice: the slot is drawn again.
    void UpdateFreePackInfo() { SetInfo(); }

private:
    void OnWake() override;
    void OnFrame() override;
    void Step();
    void OnClickOpenPack(SceneObject&);

    Ref<SceneObject> goEffect, goOpenLabel, goTimeLabel;
    Ref<Label> lbRechargeRemainTime;
    Ref<SceneObject> goOpenPackGroup, goEmptyGroup, goEmptyPack1, goEmptyPack2;
    bool m_IsTime = false;
    DateTime m_RemainEndTime;
};
