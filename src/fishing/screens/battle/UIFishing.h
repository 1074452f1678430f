#pragma once

#include <string>
#include <vector>

#include "core/CommonDefine.h"
#include "engine/scene/Component.h"
#include "fishing/controls/CastingNeedle.h"
#include "fishing/controls/PullHandle.h"
#include "messages/Enums.h"
#include "views/casting/CastResultCue.h"

class PanelSingleFishing;

/// The battle screen's casting control: the cast on the swinging needle, its grade, the start request and the bite
/// wait, after which the battle's copy of the fishing screen takes over the hook and the fight. The battle screen
/// opens, resets and closes it with itself.
class UIFishing final : public Component {
public:
    enum class StartType { none, Start, Error };

    static constexpr float kThrowSeconds = 1.5f;
    static constexpr float kBiteWaitMin = 2;
    static constexpr float kBiteWaitMax = 4;

    void Bind(Binder& bind) override;

    void OnIn(bool isFirstCall);
    /// Closes the fishing screen at once when it is open.
    void OnOut();
    /// The mode and lure that the next cast sends.
    void SetGameInfo(EGameMode eGameMode, int UsingLureID);
    /// The start request's answer.
    void OnGameStart(EErrorCode error);
    /// The landing has pulled the fish in.
    void OutSingleFishing();
    /// The cast or fight is over and the scene at rest: the controls come back.
    void FinishFishing();
    void OnDamageText(int damage);

    void Init(bool isFirstCall);
    void OnMainInit(bool check);
    void OnPressFunction(SceneObject& pressed, bool down);
    void OnClickFunction(SceneObject& clicked);

    StartType GameStartType() const { return m_GameStartType; }
    Ref<PanelSingleFishing> FishingScreen() const;

private:
    void OnWake() override;
    void OnLateFrame() override;
    void UpdateArrow();
    void StartCast();
    void EndCastAtRest();
    void CloseFishingScreen();
    void SetHandleHeight(float y);
    Routine OnReset();
    Routine OnGaugeStart();

    Ref<SceneObject> goTarget, goAccuracyBooster, goUIFishing;
    Ref<SceneObject> m_MainTouchBtn, m_MainTouchHandle, m_MainTouchBack, m_MainTouchGroup, m_MainStartBtnTypeB;
    Ref<SceneObject> m_ArrowObj, m_MainGaugeGroup, m_MainGaugeBar, m_HookAni, m_ReelTr;
    Ref<SceneObject> m_IngameTouch;
    CastResultCue m_castResult;
    EGameMode m_GameMode = EGameMode::BATTLE;
    int m_UsingLureID = 0;
    PullHandle m_pull;
    CastingNeedle m_needle;
    StartType m_GameStartType = StartType::none;
    RoutineHandle m_gaugeRoutine;
    Vec3 m_MainTouchBtnPos{0};
};
