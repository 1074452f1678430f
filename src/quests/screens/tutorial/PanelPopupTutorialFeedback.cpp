#include "quests/screens/tutorial/PanelPopupTutorialFeedback.h"

#include "core/CommonDefine.h"
#include "engine/device/Device.h"

void PanelPopupTutorialFeedback::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(BtnOk), FIELD(BtnClose));
}

void PanelPopupTutorialFeedback::OnWake() {
    BtnOk->OnClick(this, &PanelPopupTutorialFeedback::OnClickOk);
    BtnClose->OnClick(this, [this](SceneObject&) { OutNow(); });
}

void PanelPopupTutorialFeedback::OnClickOk(SceneObject&) {
    Service<Device>().OpenAddress(CommonDefine::Values().FeedbackURL);
    OutNow();
}
