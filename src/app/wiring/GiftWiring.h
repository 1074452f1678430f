#pragma once

/// Shows the level-up and map-unlock gifts in their popups when the gift manager asks for them.
void WireGiftPopups();
