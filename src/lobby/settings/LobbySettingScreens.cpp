/*
 * Registers the settings, language, login, secured-account and conflict popups, together with the
 * smaller components used for on/off buttons and language entries, in one call to the component
 * registry.
 */
#include "lobby/settings/LobbySettingScreens.h"

#include "engine/scene/ComponentRegistry.h"
#include "lobby/settings/PanelPopupInterlockPlatform.h"
#include "lobby/settings/PanelPopupLanguage.h"
#include "lobby/settings/PanelPopupLogin.h"
#include "lobby/settings/PanelPopupSecuredAccount.h"
#include "lobby/settings/PanelPopupSetting.h"

void RegisterLobbySettingScreens() {
    ComponentRegistry::Instance()
        .Add<PanelPopupSetting, PanelPopupSettingOnOffButton, PanelPopupLanguage, UIObjectLanguage, PanelPopupLogin,
             PanelPopupSecuredAccount, PanelPopupInterlockPlatform>();
}
