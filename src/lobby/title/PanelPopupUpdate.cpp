/*
 * Binds the popup's one button and, on wake, routes its taps to the opener's action.
 */
#include "lobby/title/PanelPopupUpdate.h"

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Button.h"

void PanelPopupUpdate::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(BtnUpdate));
}

void PanelPopupUpdate::OnWake() { BtnUpdate->OnClick(this, &PanelPopupUpdate::OnClickFunction); }
