#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/scene/Component.h"

class UIPopupPanel;
class UIToolTipButton;
struct CRefFish;

/// Where the event screens lead: to each other, to the quests and to the lures. Each screen is found by its name, so
/// that one opened before another was ever made still finds it.
namespace EventRoutes {

constexpr std::string_view kRush = "PanelRush";
constexpr std::string_view kRushReward = "PanelRushReward";
constexpr std::string_view kMasters = "PanelMasters";
constexpr std::string_view kMastersRanking = "PanelMastersRanking";
constexpr std::string_view kMastersReward = "PanelMastersReward";
constexpr std::string_view kQuest = "PanelPopupQuest";
constexpr std::string_view kTutorialQuest = "PanelTutorialQuest";

/// The screen of that name; unset when the game has none.
Ref<UIPopupPanel> Screen(std::string_view name);
/// Opens it in front; nothing when the game has none.
void Open(std::string_view name);
/// Closes it at once when it shows.
void CloseNow(std::string_view name);

/// The lure of an event's goal fish in the lure popup, over the shop when that shows: the shop closes and comes back
/// once the lure popup has gone, if the lobby still stands on its shop page. `onLeave` runs when the player equips the
/// lure there.
void OpenLure(const CRefFish& fish, Callback<> onLeave);

/// The quest button of the event popups: between quest seasons the tooltip says why nothing happens; before the
/// tutorial opens the quests a notice says when they open (its text kept in `lockText`); else the player enters the
/// quest season and `onEntered` runs, once the quest popup has opened.
void OnClickQuest(UIToolTipButton& tooltip, std::string& lockText, Callback<> onEntered);

}  // namespace EventRoutes
