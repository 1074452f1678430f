#pragma once

/// Makes the shop's screens and their parts known to layouts.
void RegisterShopScreens();
