#pragma once

#include <optional>
#include <string>

#include "base/time/DateTime.h"
#include "core/CommonDefine.h"
#include "core/popups/UIPopupPanel.h"
#include "lobby/top/UITopEventButton.h"

class DrawPanel;
class Label;
class UITopCurrency;
class UITopLevelBadge;
class UITopRodBadge;
class Widget;

/// The bar across the top of the lobby: the settings and the console, and parts of its own for the player's level
/// (`UITopLevelBadge`), the balances (`UITopCurrency`), the rush and masters buttons (`UITopEventButton`) and the rod
/// in use (`UITopRodBadge`). Shown and hidden together with the lobby's main panel; a screen reaches it through
/// `Bars()`.
class PanelTop final : public UIPopupPanel {
public:
    static constexpr std::string_view STR_NONE_RANK = UITopEventButton::STR_NONE_RANK;
    static constexpr std::string_view STR_BREAK_RANK = UITopEventButton::STR_BREAK_RANK;

    void Bind(Binder& bind) override;

    /// Balances, level and experience, from the account.
    void SetPlayerInfo();
    /// Plays the rise effect of each balance that grew.
    void CallbackUpdateMoney(bool bUpCoin, bool bUpGoldBar);
    /// The rod linked to the lure in use.
    void SetEquipInfo();
    /// Tints the bar for the current place.
    void SetPlaceID();
    /// The shop page shows its own pair of balance labels.
    void SetGoldLable(CommonDefine::eMainTabState mainTabState);
    /// The rush button from the rush manager: a reward to claim, the break between seasons, or the running round.
    void RefreshUIFishRush();
    /// The masters button from the masters manager, alike.
    void RefreshUIMasters();
    /// With a time the countdown runs to it; without one it stops.
    void SetRushInSettlement(std::optional<DateTime> targetTime);
    /// The same for the masters countdown.
    void SetMastersInSettlement(std::optional<DateTime> targetTime);
    /// The rush button shows from the level that opens the rush.
    void RefreshFishRushActive();
    /// Plays the cast animation, or poses it at its start.
    void OnStartAni(bool isStart);
    /// Shows or hides the settings button, for a popup that opens under the bar.
    void OnOffMenu(bool isActive);
    /// The bar's own panel takes exactly this depth, so that a popup under the bar can lift it and put it back.
    void SetDepth(int depth);
    /// Asks for the player's picture; a failed answer leaves the old one.
    void SetProfileImage();
    void RefreshPlatformInfo() { SetProfileImage(); }

    /// The remaining time in the largest units that it reaches: days and hours, hours and minutes, or minutes and
    /// seconds.
    static std::string RemainingTimeText(TimeSpan span);
    /// Writes the remaining time into the label.
    static void SetTimer(Label& labelTime, TimeSpan span);

    Ref<SceneObject> goRushBtnGroup;
    Ref<SceneObject> goMasterBtnGroup;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnUpdate() override;

    void OnClickFunction(SceneObject& clicked);
    void OnClickLicense(SceneObject& clicked);
    void OnClickRods();

    Ref<DrawPanel> m_MainPanel;
    Ref<AnimationPlayer> m_PlayUIAni;
    std::string m_PlayUIAniClip;
    Ref<Widget> m_TopBack;
    Ref<SceneObject> m_EquipBtn;
    Ref<SceneObject> m_MenuBtn;
    Ref<SceneObject> m_GoldBarBtn;
    Ref<SceneObject> m_CoinBtn;
    Ref<SceneObject> m_GiftBtn;
    Ref<SceneObject> m_BtnLicense;
    Ref<SceneObject> m_BtnSetting;
    Ref<SceneObject> m_BtnFishRush;
    Ref<SceneObject> m_BtnMasters;
    Ref<UITopLevelBadge> m_UILevelBadge;
    Ref<UITopCurrency> m_UICurrency;
    Ref<UITopEventButton> m_UIFishRush;
    Ref<UITopEventButton> m_UIMasters;
    Ref<UITopRodBadge> m_UIRodBadge;
};
