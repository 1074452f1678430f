/*
 * Keeps the battle's bottom bar: the time left, the chat button and the ways to give up. SetInfo
 * stores the end time and the screen to report to, and OnFrame compares that time with the
 * server's clock until it is reached. The bar ends either by time, through SetFishingTimeOver, or
 * by the opponent leaving, through SetEndGameOpponentOut; m_bIsOpponentOut makes the second win
 * over the first.
 */
#include "fishing/screens/battle/UIBattleBottom.h"

#include "core/localisation/Localization.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "fishing/BattleManager.h"
#include "fishing/GameController.h"
#include "fishing/screens/battle/PanelBattleMain.h"
#include "fishing/screens/battle/UIPopupSendChat.h"
#include "protocol/CNetworkManager.h"

void UIBattleBottom::Bind(Binder& bind) {
    bind(FIELD(goBtnGiveupGroup), FIELD(goTimeGroup), FIELD(goTimeOverGroup), FIELD(BtnTimeOverGiveup), FIELD(BtnChat),
         FIELD(BtnGiveup), FIELD(m_pUIPopupSendChat), FIELD(spChat), FIELD(soundTimeWarning));
    bind.Field("lbRemainTime", m_countdown.label);
    bind.Field("spRemainTime", m_countdown.icon);
    bind.Field("tsTimeWarning", m_countdown.scale);
    bind.Field("tsTimeWarningAlpha", m_countdown.alpha);
}

void UIBattleBottom::OnWake() {
    BtnChat->OnClick(this, &UIBattleBottom::OnClickChat);
    BtnGiveup->OnClick(this, &UIBattleBottom::OnClickGiveup);
    BtnTimeOverGiveup->OnClick(this, &UIBattleBottom::OnClickTimeOverGiveup);
    // The chat popup is given the button's sprite to work with.
    m_pUIPopupSendChat->SetChatButton(spChat);
}

void UIBattleBottom::SetInfo(DateTime EndTime, PanelBattleMain& screen) {
    m_bIsOpponentOut = false;
    m_RemainEndTime = EndTime;
    m_pPanelBattleMain = screen;
    // Clears the warning of an earlier battle; OnFrame raises it again if the new end is already
    // near.
    SetTimeWarning(false);
    m_IsTime = true;
    DrawRemainTime(m_RemainEndTime - CNetworkManager::Instance().ServerTime());
}

void UIBattleBottom::OnIn(bool isFirstCall) {
    m_pUIPopupSendChat->OnIn(isFirstCall);
    OnTimeGroup(true);
}

// A battle may close in the middle of a cast, when both buttons are hidden, so they are restored
// for the next opening.
void UIBattleBottom::OnOut() { ShowButtons(true); }

void UIBattleBottom::StartGame() { ShowButtons(false); }

void UIBattleBottom::EndSingleGame() { ShowButtons(true); }

void UIBattleBottom::ShowButtons(bool on) {
    BtnChat->SetActive(on);
    BtnGiveup->SetActive(on);
}

void UIBattleBottom::OnFrame() {
    if (!m_IsTime) return;
    // Computed anew from the server's clock instead of counted down, so a slow frame or a pause
    // adds no drift.
    const TimeSpan remain = m_RemainEndTime - CNetworkManager::Instance().ServerTime();
    if (!m_IsTimeWarning && remain.TotalSeconds() <= cstTimeWarning) SetTimeWarning(true);
    if (remain.TotalSeconds() <= 0) {
        // Cleared first, so the time-over is reported once and IsTimeOver already holds while the
        // screen reacts.
        m_IsTime = false;
        // Returning here also keeps a negative time off the label.
        return SetFishingTimeOver();
    }
    DrawRemainTime(remain);
    const int second = static_cast<int>(remain.TotalSeconds());
    // The exchange lets one sound through for each whole second: 29.7 gives 29 and plays, 29.2
    // gives 29 again and stays silent, 28.9 gives 28 and plays. Outside the warning m_lastTick is
    // not touched.
    if (m_IsTimeWarning && second != std::exchange(m_lastTick, second))
        AudioManager::Instance().PlayAudioClip(soundTimeWarning);
}

void UIBattleBottom::DrawRemainTime(TimeSpan remain) {
    m_countdown.label->SetText(LocalizeFormat("TimeLeftMS", remain.Minutes(), remain.Seconds()));
}

void UIBattleBottom::SetTimeWarning(bool on) {
    m_IsTimeWarning = on;
    m_countdown.SetWarning(on);
}

// The give-up and time groups show together, and the time-over group shows in their place.
void UIBattleBottom::OnTimeGroup(bool counting) {
    goBtnGiveupGroup->SetActive(counting);
    goTimeGroup->SetActive(counting);
    goTimeOverGroup->SetActive(!counting);
}

void UIBattleBottom::SetFishingTimeOver() {
    // The countdown keeps running after the opponent has left, so its end must not replace the
    // message already shown.
    if (m_bIsOpponentOut) return;
    OnTimeGroup(false);
    m_pPanelBattleMain->OnEndGameOpponentOutMsg(false);
    m_pPanelBattleMain->OnEndGameAfterMsg(true);
}

void UIBattleBottom::SetEndGameOpponentOut() {
    m_bIsOpponentOut = true;
    OnTimeGroup(false);
    // Set singly instead of through ShowButtons, because the two differ here: no chat without an
    // opponent, but still a way to leave.
    BtnChat->SetActive(false);
    BtnGiveup->SetActive(true);
    m_pPanelBattleMain->OnEndGameAfterMsg(false);
    m_pPanelBattleMain->OnEndGameOpponentOutMsg(true);
}

void UIBattleBottom::OnClickChat(SceneObject&) { m_pUIPopupSendChat->Show(); }

void UIBattleBottom::OnClickGiveup(SceneObject&) {
    // The request is only the notice's callback, so the tap by itself does not leave the battle.
    UIPopupPanelManager::Instance().SetNoticePopup(NoticeType::GiveupBattle, NoticeButtonType::CancelOk,
                                                   [] { BattleManager::Instance().SendNotifyLeaveBattleRoomReq(); });
}

void UIBattleBottom::OnClickTimeOverGiveup(SceneObject&) {
    // After time-over there is no question to confirm: the running fight is cancelled first, then
    // the room is left.
    GameController::Instance().OnFinghtCancle();
    BattleManager::Instance().SendNotifyLeaveBattleRoomReq();
}
