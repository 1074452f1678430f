#pragma once

#include "engine/scene/Component.h"

class Label;
class UIFlagPackSlot;
class UIWinPackSlot;

/// The lobby's battle page: the player's trophies, battle rank and the coins that a win pays, the winning packs and
/// the flag pack, and the Battle button that opens the matching.
class UIBattleMain final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Called by the lobby's panel on each entry, before its own steps.
    void OnIn(bool isFirstCall);
    /// Called by the lobby's panel on each exit.
    void OnOut();
    /// The tutorial names the flag pack.
    void UpdateTutorialFlagPackName();
    /// The trophies, the rank's name and the coins of a win.
    void UpdateWinInfo();

private:
    void OnWake() override;
    void OnClickBattle(SceneObject&);

    Ref<SceneObject> BtnBattle;
    Ref<Label> lbTrophy;
    Ref<Label> lbWinCoin;
    Ref<Label> lbRank;

    void UpdateWinningPackInfo();
    void UpdateFlagPackInfo();
    Refs<UIWinPackSlot> WinPackSlots;
    Ref<UIFlagPackSlot> FlagPackSlot;
};
