#pragma once

/// Lets layouts name the screens of the title and its popups.
void RegisterTitleScreens();
