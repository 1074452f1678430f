#pragma once

#include "core/popups/UIPopupPanel.h"
#include "messages/TackleMessages.h"

class Label;
class RodAddOnRows;
class RodStatPanel;
class TextureWidget;
struct LoadedAsset;

/// After a rod level-up: the rod as the latest news of it reads, its new level, the gain in its bars, and its
/// add-ons with a lock on the one the level brought.
class PanelPopupEquipLevelUpResult final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override { OutNow(); }

private:
    void SetAddOnList(const CPlayerEquipInfo& equipInfo);
    void Refill();
    void OnClickFunction(SceneObject& go);
    void OnLoadAssetBundle(const LoadedAsset& loaded);

    Ref<TextureWidget> m_IconTexture;
    Ref<SceneObject> m_CloseBtn;
    Ref<Label> m_EquipLevelResult;
    Ref<RodStatPanel> m_Stats;
    Ref<RodAddOnRows> m_AddOns;
};
