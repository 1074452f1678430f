#pragma once

#include "core/popups/UIPopupPanel.h"

class Label;

/// Asked before a quest's shortcut sends the player fishing or into a battle without a lure for the quest's fish:
/// carry on with another lure, go to the shop, or stay.
class PanelPopupQuestShortcut final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// `isSingle` for single fishing with `FishID`, the lure offered in place of the one missing; else a battle.
    void SetInfo(bool isSingle, int FishID, Callback<> CloseAction, Callback<> ContinueAction);
    int FishID() const { return m_FishID; }

    void OnBackButton() override { OutNow(); }

protected:
    void OnWake() override;
    void OnOut() override;

private:
    void OnClickContinue(SceneObject&);
    void OnClickGoShop(SceneObject&);
    void OnClickClose(SceneObject&) { OutNow(); }

    Ref<SceneObject> m_CloseBtn, m_ContinueBtn, m_GoShopBtn;
    Ref<Label> m_SingleInfoLabel;
    Callback<> m_CloseAction, m_ContinueAction;
    int m_FishID = 0;
};
