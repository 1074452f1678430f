#pragma once

#include "engine/scene/Component.h"

class Label;
class UIFlagPackSlot;
class UIWinPackSlot;

/// The lobby's battle page: the player's trophies, battle rank and the coins that a win pays, and the button that
/// opens the matching. Until battles open the page says that they are coming, and its entry and exit do nothing.
class UIBattleMain final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Called by the lobby's panel on each entry, before its own steps.
    void OnIn(bool isFirstCall);
    /// Called by the lobby's panel on each exit.
    void OnOut();
    /// The tutorial names the flag pack.
    void UpdateTutorialFlagPackName();

private:
    Ref<SceneObject> BtnBattle;
    Ref<Label> lbTrophy;
    Ref<Label> lbWinCoin;
    Ref<Label> lbRank;

    void UpdateWinningPackInfo();
    void UpdateFlagPackInfo();
    Refs<UIWinPackSlot> WinPackSlots;
    Ref<UIFlagPackSlot> FlagPackSlot;
};
