/*
 * Translates each prompt into a call on the popup manager, which holds the state of the blocker,
 * the notice and the network sign; this class keeps none.
 */
#include "app/PopupPrompts.h"

#include "core/audio/AudioManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"

void PopupPrompts::Block() { UIPopupPanelManager::Instance().SetInputDefenceBlackBack(false, 0, 0); }

void PopupPrompts::BlockAndDarken(float timeLimit, float darkAfter) {
    UIPopupPanelManager::Instance().SetInputDefenceBlackBack(true, timeLimit, darkAfter);
}

void PopupPrompts::Unblock() { UIPopupPanelManager::Instance().CloseTouchDefence(); }

// The notice takes a plain number, hence the cast.
void PopupPrompts::ShowError(EErrorCode code, Callback<> onOk) {
    UIPopupPanelManager::Instance().SetNoticeError(static_cast<int>(code), NoticeButtonType::Ok, std::move(onOk));
}

void PopupPrompts::ShowDisconnected(Callback<> onOk) {
    // Sound is stopped before the notice goes up.
    AudioManager::Instance().StopAllAudioClip();
    UIPopupPanelManager::Instance().SetNoticePopup(NoticeType::NetworkUnStable, NoticeButtonType::Ok, std::move(onOk));
}

// A notice of another type does not count, nor does a missing panel.
bool PopupPrompts::IsDisconnectedShown() const {
    const Ref<NoticePanel> notice = PanelRegistry::Instance().Get<NoticePanel>();
    return notice && notice->ShownType() == NoticeType::NetworkUnStable;
}

void PopupPrompts::ShowReconnecting(bool visible) {
    UIPopupPanelManager::Instance().SetVisibleFloatingNetwork(visible);
}
