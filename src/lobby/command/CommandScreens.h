#pragma once

/// Makes the developers' console and place list known to layouts.
void RegisterCommandScreens();
