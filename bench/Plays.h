#pragma once

#include <string>
#include <string_view>

/// The stretches of play that the measurements are taken on, as play scripts.
namespace Plays {

/// The sandbox's scenario of every play: a veteran of two maps, who finds the lobby as it always is.
inline constexpr std::string_view kPlayer = "veteran";

/// The bench's player in further scenarios.
inline std::string Scenarios(std::string_view more) {
    return more.empty() ? std::string(kPlayer) : std::string(kPlayer) + "," + std::string(more);
}

/// From the start, through the title, into the lobby.
inline constexpr std::string_view kToLobby = "wait PanelMain 60\nsleep 1\n";

/// Each of the lobby's open pages in turn, ending on the home page. The club's is not open yet.
inline constexpr std::string_view kLobbyPages =
    "tap PanelBottom.m_ToggleArray[4]\nsleep 1.5\n"
    "tap PanelBottom.m_ToggleArray[1]\nsleep 1.5\n"
    "tap PanelBottom.m_ToggleArray[3]\nsleep 1.5\n"
    "tap PanelBottom.m_ToggleArray[2]\nsleep 1.5\n";

inline constexpr std::string_view kFishingPage = "tap PanelBottom.m_ToggleArray[3]\nsleep 1.5\n";

/// From the fishing page, a cast on the needle until the fishing screen is up and the fish is on.
inline constexpr std::string_view kCast =
    "press PanelMain/m_MainTouchBtn\nmove 0 -420\nsleep 0.4\nrelease\n"
    "wait PanelSingleFishing 20\nsleep 0.5\n";

/// Reeling in, held until the fish is landed and its result is up.
inline constexpr std::string_view kFight =
    "press PanelSingleFishing.m_MainTouchBtn\nmove 0 -300\nwait PanelResult 120\nrelease\n";

/// The result, until it can be left.
inline constexpr std::string_view kResult = "wait PanelResult.m_Continue 20\n";

/// From the result back to the fishing page.
inline constexpr std::string_view kBackToLobby = "tap PanelResult.m_Continue\nwait PanelMain 20\nsleep 1\n";

/// The lure collection, from the fishing page, open until it has settled.
inline constexpr std::string_view kOpenLures = "tap PanelMain/m_BaitBtn\nwait PanelPopupLure 5\nsleep 1\n";
/// The settings, from the top bar.
inline constexpr std::string_view kOpenSettings = "tap PanelTop.m_BtnSetting\nwait PanelPopupSetting 5\nsleep 1\n";
/// Closes the popup on top.
inline constexpr std::string_view kClose = "back\nsleep 1\n";

/// A battle, from the lobby's battle page to the battle screen once it has settled, against an opponent who lands
/// nothing.
inline constexpr std::string_view kToBattle =
    "tap PanelBottom.m_ToggleArray[4]\nsleep 1.5\ntap PanelMain/BtnBattle\nwait PanelSelectLure 40\n"
    "tap PanelSelectLure.UISelectLureSlots[0]\ntap PanelSelectLure.BtnSelectLure\nwait PanelBattleMain 30\nsleep 1\n";
/// A catch in the battle, from a cast on its screen until the fight is on.
inline constexpr std::string_view kBattleCast =
    "press PanelBattleMain/m_MainTouchBtn\nmove 0 -420\nsleep 0.4\nrelease\nwait PanelSingleFishingBattle 20\n";
/// The battle's fight, held until the fish is in.
inline constexpr std::string_view kBattleFight =
    "press PanelSingleFishingBattle.m_MainTouchBtn\nmove 0 -300\ngone PanelSingleFishingBattle 60\nrelease\n";
/// From the catch's result, giving the battle up, which ends it at once with its result.
inline constexpr std::string_view kGiveUp =
    "wait PanelResult.m_Continue 30\ntap PanelResult.m_Continue\ngone PanelResult 10\nsleep 1\ntap "
    "PanelBattleMain/BtnGiveup\n"
    "wait PanelPopupCommon 5\ntap PanelPopupCommon.m_OkBtn\nwait PanelBattleResult 20\nsleep 1\n";
/// From the battle's result back to the lobby.
inline constexpr std::string_view kLeaveBattle = "tap PanelBattleResult.BtnOk\nwait PanelMain 20\nsleep 1\n";

/// What the lobby may offer on the way back in a long play, put aside or taken: the claims of an event round that
/// ended, the quests' season reward, a level reached and its pack.
inline constexpr std::string_view kPastOffers =
    "sleep 2\nhome PanelBottom.m_ToggleArray[3] 60 PanelMastersPopUpReward.BtnClaim PanelRushPopUpReward.BtnClaim "
    "PanelQuestPopUpReward.BtnClaim PanelPopupQuestSeasonReward.BtnClose PanelPopupUserLevelUP.BtnOK "
    "PanelPopupUnlockedResult.BtnOK PanelPopupPackResult.BtnSkip PanelPopupPackResult.BtnNextResult "
    "PanelPopupPackResult.BtnClose\n";

/// A whole catch, from the lobby back to its fishing page.
inline std::string Catch() {
    return std::string(kPastOffers) + std::string(kFishingPage) + std::string(kCast) + std::string(kFight) +
           std::string(kResult) + std::string(kBackToLobby);
}

}  // namespace Plays
