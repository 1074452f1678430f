#pragma once

/// Makes the settings, language and account-linking screens known to layouts.
void RegisterLobbySettingScreens();
