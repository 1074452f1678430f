#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include "base/Event.h"
#include "core/CommonDefine.h"

/// Whether each hint and gated lobby group that the tutorial switches is shown. The screens that hold them follow
/// `Changed`; a hint that nothing has switched yet keeps what its layout gives it.
class TutorialHints {
public:
    using eMainTabState = CommonDefine::eMainTabState;

    enum class eHint {
        // The lobby's drag hints and their two containers
        goDragRTotalGroup,
        goDragLTotalGroup,
        goDragRightGroup,
        goDragLeftGroup,
        goDragRightGroup2,
        goDragLeftGroup2,
        // The first catch, on the lobby
        goPanelMainMsgGroup,
        goMsg1_1,
        goMsg1_1B,
        goHand1_1,
        goHand1_1_BType,
        goMsg1_2,
        goMsg1_2B,
        goMsg1_3a,
        goMsg1_3aB,
        // The first catch, on the fishing screen
        goPanelSingleMsgGroup,
        goMsg1_3,
        goMsg1_3B,
        goMsg1_4,
        goMsg1_4B,
        goArrow1_4,
        goMsg1_5,
        goArrow1_5,
        // The lobby's groups
        goMainTouchGroup,
        goSingleArrowGroup,
        goSingleTapGroup,
        goLureSelectTapGroup,
        goLureSelectGroup,
        goEventListGroup,
        goFreeRewardGroup,
        goBoosterGroup,
        goBattleBtnGroup,
        goBattleInactiveBtnGroup,
        // The top bar
        goRushBtnGroup,
        goMasterBtnGroup,
        // The bottom bar's alert groups, in the order of the pages, then their badges
        goClubAlertGroup,
        goShopAlertGroup,
        goHomeAlertGroup,
        goSingleAlertGroup,
        goBattleAlertGroup,
        goClubAlert,
        goShopAlert,
        goHomeAlert,
        goSingleAlert,
        goBattleAlert,
        // The tap hint on the event list's beginner-quest entry, and the lure popup's
        EventListTutorialTap,
        LurePopupTutorialTap,
    };
    static constexpr int kHintCount = static_cast<int>(eHint::LurePopupTutorialTap) + 1;

    void Set(eHint hint, bool shown);
    void Show(std::initializer_list<eHint> hints);
    void Hide(std::initializer_list<eHint> hints);
    /// False too for a hint that nothing has switched yet.
    bool IsShown(eHint hint) const { return State(hint).value_or(false); }
    std::optional<bool> State(eHint hint) const { return m_shown[Index(hint)]; }

    /// One tab's alert: its group and its badge.
    void SetAlertActive(eMainTabState page, bool shown);
    /// Every tab's badge off; the groups stay.
    void SetAllAlertOff();
    /// Lets the bottom bar work the badges out from the game again.
    void UpdateAllAlert();

    static eHint AlertGroupOf(eMainTabState page);
    static eHint AlertOf(eMainTabState page);

    /// With the hint and whether it is now shown.
    Event<eHint, bool> Changed;
    Event<> AlertsUpdateWanted;

private:
    static int Index(eHint hint) { return static_cast<int>(hint); }

    std::array<std::optional<bool>, kHintCount> m_shown{};
};
