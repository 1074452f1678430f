/*
 * Closes the popup from either button; OK closes it first and then opens FeedbackURL, read from
 * the shared CommonDefine values at the moment of the tap.
 */
#include "quests/screens/tutorial/PanelPopupTutorialFeedback.h"

#include "core/CommonDefine.h"
#include "core/platform/AppUtility.h"

void PanelPopupTutorialFeedback::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(BtnOk), FIELD(BtnClose));
}

void PanelPopupTutorialFeedback::OnWake() {
    BtnOk->OnClick(this, &PanelPopupTutorialFeedback::OnClickOk);
    BtnClose->OnClick(this, [this](SceneObject&) { OutNow(); });
}

void PanelPopupTutorialFeedback::OnClickOk(SceneObject&) {
    OutNow();
    AppUtility::OpenPage(CommonDefine::Values().FeedbackURL);
}
