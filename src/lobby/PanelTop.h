#pragma once

#include <optional>
#include <string>

#include "base/time/DateTime.h"
#include "core/CommonDefine.h"
#include "core/popups/UIPopupPanel.h"

class Button;
class DrawPanel;
class Label;
class ParticleSystem;
class Sprite;
class TextureWidget;
class Widget;
struct LoadedAsset;

/// The bar across the top of the lobby: balances, level, the rod in use and the two event buttons with their
/// countdowns. Shown and hidden together with the lobby's main panel.
class PanelTop final : public UIPopupPanel {
public:
    static constexpr std::string_view STR_NONE_RANK = "-";
    static constexpr std::string_view STR_BREAK_RANK = "...";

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
    struct EventButton {
        Ref<Button> button;
        Ref<Label> rank;
        Ref<Label> time;
        Ref<Label> lastCall;
        Ref<SceneObject> back;
        Ref<AnimationPlayer> upAni;
        Ref<AnimationPlayer> downAni;
        DateTime target;
        bool isTime = false;
        bool isLastCall = false;
        int lastCallSeconds = 0;
        int prevRank = std::numeric_limits<int32_t>::max();
    };

    void OnWake() override;
    void OnEnable() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnUpdate() override;

    void OnLoadRodIcon(const LoadedAsset& loaded);
    void OnClickFunction(SceneObject& clicked);
    void OnClickLicense(SceneObject& clicked);
    void OnClickFishRush();
    void OnClickMasters();
    void UpdateCountdown(EventButton& event);
    void ShowRankChange(EventButton& event, int rank);
    void SetRankBreak(EventButton& event, DateTime start, DateTime end);
    /// What the rush and masters buttons show alike: a reward to claim or the break between seasons. False when
    /// neither holds, and the running season is for the caller to show.
    template <class EventManager>
    bool ShowRewardOrBreak(EventButton& event, EventManager& manager);
    static void SetInSettlement(EventButton& event, std::optional<DateTime> targetTime);

    /// The layout's names of the parts of an event button.
    struct EventButtonNames {
        std::string_view button, rank, time, lastCall, back, upAni, downAni;
    };
    static constexpr EventButtonNames kRushNames{
        "m_BtnFishRush",  "m_LabelFishRushRank", "m_LabelFishRushTime", "m_LabelFishRushLastCall",
        "m_FishRushBack", "m_FishRushUpAni",     "m_FishRushDownAni"};
    static constexpr EventButtonNames kMastersNames{
        "m_BtnMasters",  "m_LabelMastersRank", "m_LabelMastersTime", "m_LabelMastersLastCall",
        "m_MastersBack", "m_MastersUpAni",     "m_MastersDownAni"};
    static void BindEventButton(Binder& bind, const EventButtonNames& names, EventButton& event);
    Routine PlayRise(Ref<AnimationPlayer> rise, Ref<ParticleSystem> start, Ref<ParticleSystem> end, bool endLater);

    Ref<DrawPanel> m_MainPanel;
    Ref<TextureWidget> txtProfileImage;
    Ref<Label> m_LabelCoin;
    Ref<Label> m_LabelGoldBar;
    Ref<Label> m_LabelCoinShop;
    Ref<Label> m_LabelGoldBarShop;
    Ref<SceneObject> m_CoinBack;
    Ref<Label> m_LabelLv;
    Ref<Sprite> m_ExpGauge;
    Ref<ParticleSystem> m_EffectLevelUp;
    Ref<AnimationPlayer> m_PlayUIAni;
    std::string m_PlayUIAniClip;
    Ref<Widget> m_TopBack;
    Ref<Button> m_EquipBtn;
    Ref<TextureWidget> m_EquipTexture;
    /// Stands in for the rod's picture until it has come.
    Ref<SceneObject> m_EquipPlaceholder;
    Ref<Label> m_EquipLevel;
    Ref<Sprite> m_EquipLevelBack;
    Ref<Button> m_MenuBtn;
    Ref<Button> m_GoldBarBtn;
    Ref<Button> m_CoinBtn;
    Ref<Button> m_GiftBtn;
    Ref<Button> m_BtnLicense;
    Ref<Button> m_BtnSetting;
    Ref<AnimationPlayer> AniUpCoin;
    Ref<SceneObject> tfUpCoinStart;
    Ref<ParticleSystem> ptUpCoinStart;
    Ref<ParticleSystem> ptUpCoinEnd;
    Ref<AnimationPlayer> AniUpGoldBar;
    Ref<SceneObject> tfUpGoldBarStart;
    Ref<ParticleSystem> ptUpGoldBarStart;
    Ref<ParticleSystem> ptUpGoldBarEnd;

    EventButton m_rush;
    EventButton m_masters;
    int m_rushUnlockLevel = 0;
    int m_accountLevel = 0;
    RoutineHandle m_coinRise;
    RoutineHandle m_goldBarRise;
};
