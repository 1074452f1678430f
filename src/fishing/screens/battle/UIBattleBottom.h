#pragma once

#include "base/time/DateTime.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Component.h"
#include "fishing/screens/battle/BattleLook.h"

class PanelBattleMain;
class Sprite;
class UIPopupSendChat;

/// The battle screen's bottom bar: the countdown to the battle's end on the server's clock, with its warning and its
/// time-over state, the chat button and the give-up.
class UIBattleBottom final : public Component {
public:
    /// The countdown warns from this many seconds on.
    static constexpr double cstTimeWarning = 30.0;

    void Bind(Binder& bind) override;

    void SetInfo(DateTime EndTime, PanelBattleMain& screen);
    void OnIn(bool isFirstCall);
    void OnOut();
    /// A cast begins: chat and give-up hide.
    void StartGame();
    /// A catch is over: chat and give-up come back.
    void EndSingleGame();
    void SetEndGameOpponentOut();

    bool IsTimeOver() const { return !m_IsTime; }
    bool IsTimeWarning() const { return m_IsTimeWarning; }
    Ref<UIPopupSendChat> SendChat() const { return m_pUIPopupSendChat; }

private:
    void OnWake() override;
    void OnFrame() override;
    void SetTimeWarning(bool on);
    void DrawRemainTime(TimeSpan remain);
    void SetFishingTimeOver();
    void OnTimeGroup(bool counting);
    void ShowButtons(bool on);
    void OnClickChat(SceneObject&);
    void OnClickGiveup(SceneObject&);
    void OnClickTimeOverGiveup(SceneObject&);

    BattleLook::Countdown m_countdown;
    Ref<SceneObject> goBtnGiveupGroup, goTimeGroup, goTimeOverGroup, BtnTimeOverGiveup, BtnChat, BtnGiveup;
    Ref<UIPopupSendChat> m_pUIPopupSendChat;
    Ref<Sprite> spChat;
    bool m_IsTime = true;
    bool m_IsTimeWarning = true;
    DateTime m_RemainEndTime;
    Ref<PanelBattleMain> m_pPanelBattleMain;
    bool m_bIsOpponentOut = false;
    /// Ticks each second of the warning.
    AudioManager::Clip soundTimeWarning;
    int m_lastTick = -1;
};
