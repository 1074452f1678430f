#pragma once

#include "core/SceneComponent.h"

class Label;

/// The short explanation of one of a lure's stats, shown by the stat's info button.
class UILureAddOnTooltip : public SceneComponent {
public:
    enum class eLureAddOn { None, HP, LENTH, FISHING_PROB };

    void Bind(Binder& bind) override;

    /// Shows the tooltip for a kind, or hides it. An unknown kind leaves it shown and without a picture.
    void OnLureAddOnTooltip(bool bOn, eLureAddOn kind);
    /// Hides the three pictures.
    void Init();

private:
    Ref<Label> lbDesc;
    Ref<SceneObject> goHP;
    Ref<SceneObject> goLenth;
    Ref<SceneObject> goFishingProb;
};
