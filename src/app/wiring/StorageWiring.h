#pragma once

/// Tells the player when the game's own files cannot be saved, as when the disk fills in the middle of play.
void WireStorage();
