#pragma once

#include "engine/scene/Component.h"

class Label;

/// The bubble over a booster slot: its name, and what it does or from which level it opens.
class UIBoosterInfo final : public Component {
public:
    void Bind(Binder& bind) override;

    /// What the booster does. A booster without a row leaves the texts as they were.
    void SetInfo(int id);
    /// The level from which the booster can be used.
    void SetUnLockLevelInfo(int id);

private:
    Ref<Label> lbTitle;
    Ref<Label> lbDesc;
};
