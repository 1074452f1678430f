#pragma once

/// Makes the pack screens and their parts known to layouts.
void RegisterPackScreens();
