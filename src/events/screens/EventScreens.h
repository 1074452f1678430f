#pragma once

/// Makes the event screens known to the layouts.
void RegisterEventScreens();
