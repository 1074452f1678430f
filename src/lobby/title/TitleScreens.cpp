/*
 * Registers the component types of the title screen and its popups in one call.
 */
#include "lobby/title/TitleScreens.h"

#include "engine/scene/ComponentRegistry.h"
#include "lobby/title/PanelPopupAgreementBetterAds.h"
#include "lobby/title/PanelPopupAgreementGDPR.h"
#include "lobby/title/PanelPopupAgreementTerms.h"
#include "lobby/title/PanelPopupComingSoon.h"
#include "lobby/title/PanelPopupCommon.h"
#include "lobby/title/PanelPopupMaintenance.h"
#include "lobby/title/PanelPopupUpdate.h"
#include "lobby/title/PanelTitle.h"

// A new title popup needs its type in this list and its header above, or layouts cannot name it.
void RegisterTitleScreens() {
    ComponentRegistry::Instance()
        .Add<PanelTitle, PanelPopupCommon, PanelPopupComingSoon, PanelPopupUpdate, PanelPopupMaintenance,
             PanelPopupAgreementTerms, PanelPopupAgreementGDPR, PanelPopupAgreementBetterAds>();
}
