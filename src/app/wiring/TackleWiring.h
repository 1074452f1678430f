#pragma once

/// Routes the messages of casts, lures, rods, boosters, licences, the player's record and the developer console.
void WireTackle();
