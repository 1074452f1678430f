#pragma once

#include "engine/scene/Component.h"

class Label;

/// The lobby's battle page: the player's trophies, battle rank and the coins that a win pays, and the Battle button
/// that opens the matching. The page's packs are parts of their own beside these.
class UIBattleMain final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Called by the lobby's panel on each entry, before its own steps.
    void OnIn(bool isFirstCall);
    /// Called by the lobby's panel on each exit.
    void OnOut();
    /// The tutorial names the flag pack; the page has none yet.
    void UpdateTutorialFlagPackName() {}
    /// The trophies, the rank's name and the coins of a win.
    void UpdateWinInfo();

private:
    void OnWake() override;
    void OnClickBattle(SceneObject&);

    Ref<SceneObject> BtnBattle;
    Ref<Label> lbTrophy;
    Ref<Label> lbWinCoin;
    Ref<Label> lbRank;
};
