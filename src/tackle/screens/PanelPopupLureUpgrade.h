#pragma once

#include "core/popups/UIPopupPanel.h"

class AnimationPlayer;
class Label;
class Sprite;
class UILureInfoSlot;
class UIProfileSlot;
class UILureUpgradeSlot;

/// Levels one lure up: the player's card, the lure's card, its stats now and after, the price in coins and the
/// balances. In a battle a coin shortage offers the level-up for gold bars, or coins from the shop. The opener's action
/// runs with the fish when the popup closes.
class PanelPopupLureUpgrade final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// Called before the popup opens.
    void SetInfo(int FishID, Callback<int> CallbackLevelUpLure);
    /// The player has the coins for the next level, which exists.
    bool CanUpgradeLure() const;
    /// Gold bars for a coin price at that many gold bars per 100 coins, in single precision and rounded up.
    static int64_t GoldForCoins(int rate, int coins);

    int NeedUpgradeCoin() const { return m_NeedUgradeCoin; }

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void UpdateUpgradeSlot();
    void UpdatePlayerInfo();
    void SetMyCoin();
    void SetProfile();
    void SetFishGradeColor();
    void OnClickUpgrade(SceneObject&);
    void OnClickClose(SceneObject&) { OutNow(); }
    void OnClickCoin(SceneObject&);
    void OnClickCash(SceneObject&);
    void ProcessNeedCoin();
    void OnLureLevelUpEvent();

    Ref<Sprite> spGrade;
    Ref<SceneObject> goUpgradeEffect;
    Ref<UIProfileSlot> m_UIProfileSlot;
    Ref<AnimationPlayer> m_EffectLevelUp;
    Ref<UILureUpgradeSlot> m_UILureUpgradeSlot;
    Ref<UILureInfoSlot> m_UILureInfoSlot;
    Ref<Label> lbMyCash, lbMyCoin, lbUpgradeCoin;
    Ref<SceneObject> goUpgradeBtnGroup, goBtnGroup;
    Ref<SceneObject> BtnUpgrade, BtnClose, BtnCoin, BtnCash;

    int m_FishID = 0;
    int m_NeedUgradeCoin = -1;
    int m_accountLevel = 0;
    Callback<int> m_CallbackLevelUpLure;
};
