#pragma once

#include "core/SceneComponent.h"

/// The licence tab of the profile: the player's licence of one map at a time, its level, points, effects and add-on
/// slots. The profile popup drives it.
class UILicenseTabSlot final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// From here until `OnOut`, each licence notification redraws the tab.
    void OnIn(bool isFirstCall);
    void OnOut();
    /// Shows the tab, filled afresh, or hides it.
    void OnTab(bool on);
};
