#pragma once

/// Lets layouts name the fishing screens' components.
void RegisterFishingScreens();
