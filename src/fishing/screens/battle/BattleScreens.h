#pragma once

/// Makes the battle's screens and their parts known to layouts.
void RegisterBattleScreens();
