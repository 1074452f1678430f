#pragma once

#include <cstdint>

#include "base/time/DateTime.h"
#include "core/CommonDefine.h"
#include "core/popups/UIPopupPanel.h"
#include "messages/Enums.h"
#include "messages/ErrorCode.h"
#include "messages/Record.h"

class CenterOnChild;
class UIBattleBottom;
class UIBattleMainFishInfo;
class UIBattleTop;
class UIFishing;
class UIMainBooster;
class UIScrollViewSmooth;
struct CBattleHookFishInfo;
struct CBattlePlayerInfo;
struct GS2CProtocol_NotifyResultBattleInfo;

/// The screen of a running battle: the player's battle lures as a carousel of two cards, the casting control, the
/// score board, the countdown with chat and give-up, and the boosters. It turns the touch states into screen changes,
/// switches the lure in use with the centred card, and decides when the result is shown.
class PanelBattleMain final : public UIPopupPanel {
public:
    static constexpr int kCards = 2;

    void Bind(Binder& bind) override;

    /// Fills the screen from the battle's start; called before it opens.
    void SetInfo(uint8_t MapID, DateTime EndTime, const RecordList<CBattlePlayerInfo>& players);
    void SetHookFishInfo(int64_t pid, const CBattleHookFishInfo& info);
    void SetFishingStartAndEnd(int64_t pid, EGameAction action);
    void OnCallbackNotifyResultBattleInfo(const GS2CProtocol_NotifyResultBattleInfo& info);
    void OnCallbackNotifySendChatEvent(int64_t pid, uint8_t ChatID);
    /// The fishing controller's damage ticks and landing.
    void SetFishDamage(int damage);
    void OutSingleFishing();
    /// The controller has put the scene to rest after a cast or fight.
    void FinishFishing();
    void OnChageDragState(CommonDefine::DragStates state);
    void OnGameStart(EErrorCode error);
    void OnEndGameOpponentOutMsg(bool on);
    void OnEndGameAfterMsg(bool on);
    void SetSelectLureID(int LureID);

    bool IsFishing() const { return m_bFishing; }
    int SelectedLureID() const { return m_SelectedLureID; }
    int ActiveLureCount() const { return m_ActiveLureCount; }
    Ref<UIBattleTop> Top() const { return m_UIBattleTop; }
    Ref<UIBattleBottom> Bottom() const { return m_UIBattleBottom; }
    Ref<UIFishing> Casting() const { return m_UIFishing; }

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void SetMainInfo(const RecordList<CBattlePlayerInfo>& players);
    void SetTutorialMsg(bool on);
    void SetArrowObj(bool bRight, bool bFirt);
    void OnCenter(SceneObject& centred);
    void OnClickArrow(SceneObject& clicked);
    void ShowChildren(bool on);
    void ReadyFishing();
    void ResultFishing();
    void ShowResult();
    static bool IsTutorialBattle();

    Ref<SceneObject> tfHideSlotRoot, m_UIGrid;
    Ref<UIScrollViewSmooth> m_ScrollView;
    Ref<SceneObject> goTutorialBoosterGroup, goTutorialMsg, goTutorialArrowGroup, goTutorialArrowRight,
        goTutorialArrowLeft, goTutorialDragHand, goArrowGroup, goArrowRight, goArrowLeft, goEndGameOpponentOutMsg,
        goEndGameAfterMsg;
    Ref<UIBattleBottom> m_UIBattleBottom;
    Ref<UIBattleTop> m_UIBattleTop;
    Ref<CenterOnChild> m_UICenterOnChild;
    Ref<UIMainBooster> m_UIBattleMainBooster;
    Refs<UIBattleMainFishInfo> m_UIBattleMainFishInfo;
    Ref<UIFishing> m_UIFishing;
    Ref<SceneObject> goMain;
    int m_SelectedLureID = -1;
    bool m_bFishing = false;
    int m_ActiveLureCount = 0;
    /// A result without a refusal has filled the result screen; only such a result opens it.
    bool m_ResultReady = false;
};
