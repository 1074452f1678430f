#pragma once

#include "views/items/ItemInfoPanels.h"

class Label;
class TextureWidget;

/// What a booster item of a reward or a pack is: its picture, name, description and amount.
class PanelPopupBoosterInfo final : public BoosterInfoPanel {
public:
    void Bind(Binder& bind) override;

    void SetBoosterinfo(const CRefBoosterItem& booster, int amount) override;

private:
    void OnWake() override;
    void OnBackButton() override { OutNow(); }
    void OnClickFunction(SceneObject& go);

    Ref<SceneObject> m_CloseBtn;
    Ref<Label> m_BoosterName, m_BoosterInfo, m_BoosterCount;
    Ref<TextureWidget> m_BoosterIcon;
};
