#pragma once

#include "engine/scene/ComponentRegistry.h"
#include "lobby/pages/UIBattleMain.h"
#include "lobby/pages/UIClubMain.h"
#include "lobby/pages/UIHomeMain.h"
#include "lobby/pages/UIShopMain.h"
#include "lobby/pages/UISingleMain.h"

/// Pages in the order of their tabs.
template <class... Pages>
struct PageList {
    static constexpr int kCount = sizeof...(Pages);

    /// Makes the pages known to layouts.
    static void Register() { ComponentRegistry::Instance().Add<Pages...>(); }
};

/// The lobby's pages, one a value of `eMainTabState` and in its order. Each is a component beside a layout of its own
/// name in "UI/lobby/", and the lobby's layout holds them side by side in this order.
using LobbyPages = PageList<UIClubMain, UIShopMain, UIHomeMain, UISingleMain, UIBattleMain>;
