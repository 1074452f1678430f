#pragma once

#include "core/popups/UIPopupPanel.h"

class Label;

/// In a battle, offers a lure's level-up for gold bars when the coins are short. Its close button turns to the
/// coin-shortage offer.
class PanelPopupGoldLureUpgrade final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    void SetInfo(int FishID, int64_t NeedGold, int NeedCoin);

private:
    void OnWake() override;
    void OnClickUpgrade(SceneObject&);
    void OnClickClose(SceneObject&);

    Ref<Label> lbNeedGold;
    Ref<SceneObject> BtnUpgrade, BtnClose;
    int m_FishID = 0;
    int64_t m_NeedUgradeGold = 0;
    int m_NeedUgradeCoin = 0;
};
