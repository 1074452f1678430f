#pragma once

#include <array>
#include <string>

#include "core/CommonDefine.h"
#include "core/audio/AudioManager.h"
#include "core/popups/UIPopupPanel.h"

class Toggle;
class Widget;

/// The tab bar along the bottom of the lobby, one tab a page. It is the handler of `UIManager::MainTabChange` that
/// turns the page while it is open, so any screen that wants the lobby on a page goes through it.
class PanelBottom final : public UIPopupPanel {
public:
    using eMainTabState = CommonDefine::eMainTabState;
    static constexpr int kTabCount = 5;

    void Bind(Binder& bind) override;

    /// A tab the player pressed.
    void OnClickFunction(SceneObject& clicked);
    /// A page change asked for by another screen; it acts even for the current tab.
    void OnTabChangesCenter(eMainTabState tabstate);
    /// Acts as a press on the fishing tab, for a control of the layout.
    void OnClickSingle();
    /// Plays the bar's cast animation, or stops it and poses its start.
    void OnStartAni(bool isStart);

    /// The battle, home and shop badges from their managers; the fishing badge hides.
    void UpdateAllAlert();
    /// A winning pack waits.
    void UpdateBattleAlert();
    /// A free pack, a new event season or a quest milestone waits.
    void UpdateHomeAlert();
    void UpdateUnlockHomeAlert(int) { UpdateHomeAlert(); }
    /// The day's free offer is open.
    void UpdateShopAlert();
    /// Shows or hides one tab's badge with its group.
    void SetAlertActive(eMainTabState eTabState, bool bActive);
    /// Hides every badge; the groups stay.
    void SetAllAlertOff();
    /// A tab's alert group, and the badge in it; unset for a tab that the bar lacks.
    Ref<SceneObject> AlertGroup(eMainTabState tab) const;
    Ref<SceneObject> AlertBadge(eMainTabState tab) const;

    /// The tab the bar shows.
    eMainTabState TabState() const { return m_TabState; }
    /// The shop is a screen of its own over the lobby; nothing shows it in this build, so the page stays plain.
    /// Brings the shop in over the shop page, or takes it away.
    void OnShopActive(bool isActive);
    void OnShopSync() {}

    Event<eMainTabState> CallbackOnTabChange;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override;

    /// The booster bar of the fishing page shows the bubble of a booster that has just been unlocked.
    void ShowUnlockedBooster();
    void Reposition();

    Refs<Toggle> m_ToggleArray;
    Ref<Widget> m_TabTable;
    Ref<SceneObject> goClubAlertGroup;
    Ref<SceneObject> goShopAlertGroup;
    Ref<SceneObject> goHomeAlertGroup;
    Ref<SceneObject> goSingleAlertGroup;
    Ref<SceneObject> goBattleAlertGroup;
    Ref<SceneObject> goClubAlert;
    Ref<SceneObject> goShopAlert;
    Ref<SceneObject> goHomeAlert;
    Ref<SceneObject> goSingleAlert;
    Ref<SceneObject> goBattleAlert;
    Ref<AnimationPlayer> m_PlayUIAni;
    std::string m_PlayUIAniClip;
    AudioManager::Clip m_TabSound;

    eMainTabState m_TabState = eMainTabState::Main;
    eMainTabState m_prebTabState = eMainTabState::Main;
};
