#pragma once

#include "views/items/ItemInfoPanels.h"
#include "views/lures/cLureUIDataInfo.h"

class Label;
class Sprite;

/// What a lure item of a reward or a pack is: its card on grade-coloured backs, and how many cards it gives.
class PanelPopupLureInfo final : public LureInfoPanel {
public:
    void Bind(Binder& bind) override;

    /// Fills the popup with the lure of that fish and the number of its cards.
    void SetLureID(const CRefFish& lureinfo, int count) override;

private:
    void OnWake() override;
    void OnBackButton() override { Out(); }
    void OnClickFunction(SceneObject& go);

    Ref<SceneObject> m_CloseBtn;
    cLureUIDataInfo m_LureInfo;
    Ref<Sprite> m_GradeBack1, m_GradeBack2;
    Ref<Label> m_CountLabel;
};
