#pragma once

#include "core/popups/UIPopupPanel.h"
#include "messages/TackleMessages.h"

class Label;
class RodAddOnRows;
class RodStatPanel;
class Sprite;
class TextureWidget;
struct LoadedAsset;

/// A read-only look at the rod that the rod screens selected: its name, grade and level on backs of its grade, its
/// stats and its add-ons.
class PanelPopupEquipInfo final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnBackButton() override { OutNow(); }

private:
    void SetAddOnList(const CPlayerEquipInfo& rod);
    void OnClickFunction(SceneObject&) { OutNow(); }
    void OnLoadAssetBundle(const LoadedAsset& loaded);

    Ref<SceneObject> m_CloseBtn;
    Ref<Label> m_EquipName, m_EquipGrade;
    Ref<TextureWidget> m_EquipIcon;
    Ref<Sprite> m_EquipBack, m_EquipBack2;
    Ref<RodStatPanel> m_Stats;
    Ref<RodAddOnRows> m_AddOns;
};
