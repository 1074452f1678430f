#pragma once

/// Where the lure and rod collections meet other features: the quest whose shortcut opened them, and the coin shop.
/// Kept apart so that the popups' own files compile without those features' headers.
namespace LureRoutes {

/// The fish that a quest's shortcut asked the popup to show; 0 or less for none.
int QuestFish();
/// The map that a quest's shortcut asked the rod popup to show; 0 for none.
int QuestMap();
/// Lets a quest popup that waited for the lure collection open, when the player closed it.
void OpenQuestPopup(bool isClickClose);
/// Opens the coin shop.
void OpenCoinShop();

}  // namespace LureRoutes
