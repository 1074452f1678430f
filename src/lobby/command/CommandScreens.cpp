/*
 * Adds the console, the place list and the list's row to the component registry together.
 */
#include "lobby/command/CommandScreens.h"

#include "engine/scene/ComponentRegistry.h"
#include "lobby/command/PanelPopupCommand.h"
#include "lobby/command/PanelPopupMapSelect.h"

void RegisterCommandScreens() {
    ComponentRegistry::Instance().Add<PanelPopupCommand, PanelPopupMapSelect, UIMapSelectProperty>();
}
