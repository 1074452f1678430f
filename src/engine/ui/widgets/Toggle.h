#pragma once

#include "base/Event.h"
#include "engine/ui/widgets/Sprite.h"

/// A switch that a tap flips. It shows its children called "On" or those called "Off".
///
/// Of the toggles on one panel that share a `Group` other than 0 at most one is on, and a tap never switches it off.
class Toggle : public Sprite {
public:
    void Bind(Binder& bind) override;

    bool Value() const { return m_on; }
    void SetValue(bool on, bool notify = true);

    int Group = 0;
    Event<> onChange;

protected:
    void OnWake() override { ShowState(); }
    bool TakesTouches() const override { return true; }
    void OnTap() override;

private:
    void ShowState();
    void SwitchOthersOff(bool notify);

    bool m_on = false;
};
