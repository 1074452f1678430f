#pragma once

/// Where the lure collection meets other features: the quest whose shortcut opened it, and the coin shop. Kept apart
/// so that the popup's own file compiles without those features' headers.
namespace LureRoutes {

/// The fish that a quest's shortcut asked the popup to show; 0 or less for none.
int QuestFish();
/// Lets a quest popup that waited for the lure collection open, when the player closed it.
void OpenQuestPopup(bool isClickClose);
/// Opens the coin shop.
void OpenCoinShop();

}  // namespace LureRoutes
