/*
 * Binds the popup's single button and, on wake, makes a tap on it close the popup.
 */
#include "lobby/title/PanelPopupComingSoon.h"

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Button.h"

void PanelPopupComingSoon::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(btnOk));
}

void PanelPopupComingSoon::OnWake() { btnOk->OnClick(this, &PanelPopupComingSoon::ClickFuntion); }
