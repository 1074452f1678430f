#pragma once

/// Makes the tackle screens and their parts known to layouts.
void RegisterTackleScreens();
