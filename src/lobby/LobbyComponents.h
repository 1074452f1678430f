#pragma once

/// Makes the lobby's screens and widgets known to layouts.
void RegisterLobby();
/// Ties the preview booster's popup and the booster switches to the start requests and to the controller. Call it once
/// the scene holds the fishing controller: the lobby does so when it first wakes.
void WireLobby();
