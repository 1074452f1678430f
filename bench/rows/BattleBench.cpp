#include "bench/rows/BattleBench.h"

#include <string_view>

#include "bench/BenchGame.h"
#include "bench/Openings.h"
#include "bench/Plays.h"
#include "protocol/CNetworkManager.h"

namespace {

/// From the lobby's battle page through the search, the lure pick and the battle screen to its first catch, each
/// screen open until it has settled. The battle's fishing screen gives way to the catch's result once the fish is in.
constexpr Opening kToBattle[] = {
    {"the matching",
     "tap PanelBottom.m_ToggleArray[4]\nsleep 1.5\ntap PanelMain/BtnBattle\nwait PanelVsMatching 5\nsleep 1\n", ""},
    {"the battle's lure pick", "wait PanelSelectLure 30\nsleep 1\n",
     "tap PanelSelectLure.UISelectLureSlots[0]\ntap PanelSelectLure.BtnSelectLure\n"},
    {"the battle screen", "wait PanelBattleMain 30\nsleep 2\n", ""},
    {"the battle's fishing screen",
     "press PanelBattleMain/m_MainTouchBtn\nmove 0 -420\nsleep 0.4\nrelease\n"
     "wait PanelSingleFishingBattle 20\nsleep 0.5\n",
     "press PanelSingleFishingBattle.m_MainTouchBtn\nmove 0 -300\ngone PanelSingleFishingBattle 60\nrelease\n"},
    {"the battle's catch result", "wait PanelResult.m_Continue 30\n",
     "tap PanelResult.m_Continue\ngone PanelResult 10\nsleep 1\n"},
};
/// The catch's result, left for the battle screen again.
constexpr std::string_view kBattleCatch =
    "wait PanelResult.m_Continue 30\ntap PanelResult.m_Continue\ngone PanelResult 10\nsleep 1\n";
/// Giving up the battle, which ends it at once, and its result.
constexpr Opening kToResult[] = {
    {"the give-up question", "tap PanelBattleMain/BtnGiveup\nwait PanelPopupCommon 5\nsleep 1\n", ""},
    {"the battle's result", "tap PanelPopupCommon.m_OkBtn\nwait PanelBattleResult 20\nsleep 2\n",
     "tap PanelBattleResult.BtnOk\nwait PanelMain 20\nsleep 1\n"},
};

/// A player short of coins levels up a battle's lure that has the cards for it: the golden level-up offers gold bars
/// for the coins, and giving it up offers the coins themselves.
constexpr Opening kShortOfCoins[] = {
    {"the golden lure upgrade",
     "tap PanelBattleMain/goUpgrade\nwait PanelPopupLureUpgrade 5\nsleep 1\ntap PanelPopupLureUpgrade.BtnUpgrade\n"
     "wait PanelPopupGoldLureUpgrade 5\nsleep 1\n",
     ""},
    {"the lure's need-coins popup",
     "tap PanelPopupGoldLureUpgrade.BtnClose\nwait PanelPopupLureUpgradeNeedCoin 5\nsleep 1\n",
     "tap PanelPopupLureUpgradeNeedCoin.BtnClose\ngone PanelPopupLureUpgradeNeedCoin 5\n"},
};
/// The gold bars of a broke player's golden level-up, as from the developers' console.
constexpr int kGoldBars = 100;

std::vector<BenchRow> MeasureShortOfCoins(double layer) {
    BenchGame game("broke,rival-idle");
    game.Play(Plays::kToLobby);
    CNetworkManager::Instance().CheatAddGoldBar(kGoldBars);
    game.Play(Plays::kToBattle);
    return MeasureOpenings(game, kShortOfCoins, layer);
}

}  // namespace

std::vector<BenchRow> MeasureBattle(const References& references) {
    const double layer = references.layerMilliseconds;
    std::vector<BenchRow> rows;
    {
        // The opponent lands nothing, so that the battle lasts while it is measured.
        BenchGame game("rival-idle");
        game.Play(Plays::kToLobby);
        rows = MeasureOpenings(game, kToBattle, layer);
        // The frames of the second catch are measured, with the battle screen at rest before it.
        std::vector<BenchGame::Sample> frames = game.Measure("sleep 3\n");
        game.Play(Plays::kBattleCast);
        const std::vector<BenchGame::Sample> fight = game.Measure(Plays::kBattleFight);
        frames.insert(frames.end(), fight.begin(), fight.end());
        rows.push_back({"whole drawn battle frame, p99 (ms)", DrawnPercentile(frames), layer, kFrameLayers});
        game.Play(kBattleCatch);
        for (BenchRow& row : MeasureOpenings(game, kToResult, layer)) rows.push_back(std::move(row));
    }
    // One game at a time, as a player plays, so that the peak memory counts one.
    for (BenchRow& row : MeasureShortOfCoins(layer)) rows.push_back(std::move(row));
    return rows;
}
