#include "bench/rows/BattleBench.h"

#include <algorithm>
#include <string_view>

#include "bench/BenchGame.h"
#include "bench/Plays.h"

namespace {

constexpr double kOpeningLayers = 15;
constexpr double kFrameLayers = 6;
constexpr double kPercentile = 0.99;

/// From the lobby's battle page to the matching, open until it has settled.
constexpr std::string_view kOpenMatching =
    "tap PanelBottom.m_ToggleArray[4]\nsleep 1.5\ntap PanelMain/BtnBattle\nwait PanelVsMatching 5\nsleep 1\n";
/// The lure pick after the search, the first lure chosen, and the battle's screen once it has settled.
constexpr std::string_view kToBattle =
    "wait PanelSelectLure 30\ntap PanelSelectLure.UISelectLureSlots[0]\ntap PanelSelectLure.BtnSelectLure\n"
    "wait PanelBattleMain 30\nsleep 2\n";
/// A cast on the battle screen, until its fishing screen has taken over.
constexpr std::string_view kBattleCast =
    "press PanelBattleMain/m_MainTouchBtn\nmove 0 -420\nsleep 0.4\nrelease\nwait PanelSingleFishingBattle 20\n";
/// The fight, held until the fish is in.
constexpr std::string_view kBattleFight =
    "press PanelSingleFishingBattle.m_MainTouchBtn\nmove 0 -300\ngone PanelSingleFishingBattle 60\nrelease\n";
/// The catch's result, left for the battle screen again.
constexpr std::string_view kBattleCatch =
    "wait PanelResult.m_Continue 30\ntap PanelResult.m_Continue\ngone PanelResult 10\nsleep 1\n";

double Worst(const std::vector<BenchGame::Sample>& samples) {
    double worst = 0;
    for (const BenchGame::Sample& sample : samples) worst = std::max(worst, sample.Milliseconds());
    return worst;
}

}  // namespace

std::vector<BenchRow> MeasureBattle(const References& references) {
    // The opponent lands nothing, so that the battle lasts while it is measured.
    BenchGame game(1, "veteran,rival-idle");
    game.Play(Plays::kToLobby);
    std::vector<BenchRow> rows;
    rows.push_back({"first opening of the matching (ms)", Worst(game.Measure(kOpenMatching)),
                    references.layerMilliseconds, kOpeningLayers});
    game.Play(kToBattle);
    // The first catch opens the battle's fishing screen and the result; the frames of the second are measured, with
    // the battle screen at rest before it.
    game.Play(std::string(kBattleCast) + std::string(kBattleFight) + std::string(kBattleCatch));
    std::vector<double> whole;
    const auto add = [&whole](const std::vector<BenchGame::Sample>& samples) {
        for (const BenchGame::Sample& sample : samples) {
            if (sample.drawn) whole.push_back(sample.Milliseconds());
        }
    };
    add(game.Measure("sleep 3\n"));
    game.Play(kBattleCast);
    add(game.Measure(kBattleFight));
    rows.push_back({"whole drawn battle frame, p99 (ms)", Percentile(whole, kPercentile), references.layerMilliseconds,
                    kFrameLayers});
    return rows;
}
