#pragma once

class World;

/// Gives the world the lobby's bars and its booster bar, through which the screens reach them.
void BindLobbyBars(World& world);
/// Lets the fishing screen open and close the lobby's booster preview. Call it before the screen opens.
void BindFishingToPreview();
