#pragma once

/// Registers the components of the shop's, packs' and gifts' screens.
void RegisterShopScreens();
