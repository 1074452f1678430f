#include "bench/rows/EventsBench.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "bench/BenchGame.h"
#include "bench/Plays.h"

namespace {

constexpr double kOpeningLayers = 15;

/// A screen, the lines that open it from the one before until it has settled, and those that close it again.
struct Opening {
    std::string_view screen;
    std::string_view open;
    std::string_view close;
};

// The events scenario runs a rush round and a masters season; the lobby first offers the rewards that wait, the
// masters' and then the rush's, and then the quests' season reward, which is put aside. The rush's claim popup opens
// as the masters' goes, the first of its layout.
constexpr std::string_view kFirstClaim = "wait PanelMastersPopUpReward 10\nsleep 1\n";

constexpr Opening kOpenings[] = {
    {"a claim popup after another", "tap PanelMastersPopUpReward.BtnClaim\nwait PanelRushPopUpReward 10\nsleep 1\n",
     "tap PanelRushPopUpReward.BtnClaim\ngone PanelRushPopUpReward 5\nwait PanelPopupQuestSeasonReward 10\n"
     "tap PanelPopupQuestSeasonReward.BtnClose\ngone PanelPopupQuestSeasonReward 5\nsleep 1\n"},
    {"the event list unfolded", "tap PanelMain/BtnTweenPlay\nsleep 1\n", "tap PanelMain/BtnTweenReverse\nsleep 0.5\n"},
    {"the masters", "tap PanelTop.m_BtnMasters\nwait PanelMasters 5\nsleep 1\n", ""},
    {"the masters ranking", "tap PanelMasters.BtnRanking\nwait PanelMastersRanking 5\nsleep 1\n", ""},
    {"the masters rewards", "tap PanelMastersRanking.BtnReward\nwait PanelMastersReward 5\nsleep 1\n",
     "tap PanelMastersReward.BtnClose\ngone PanelMastersReward 5\n"},
    {"the rush", "tap PanelMasters.BtnRush\nwait PanelRush 5\nsleep 1\n", ""},
    {"the rush rewards", "tap PanelRush.BtnReward\nwait PanelRushReward 5\nsleep 1\n",
     "tap PanelRushReward.BtnClose\ngone PanelRushReward 5\ntap PanelRush.BtnClose\ngone PanelRush 5\n"},
};

double Worst(const std::vector<BenchGame::Sample>& samples) {
    double worst = 0;
    for (const BenchGame::Sample& sample : samples) worst = std::max(worst, sample.Milliseconds());
    return worst;
}

}  // namespace

std::vector<BenchRow> MeasureEventOpenings(const References& references) {
    BenchGame game(1, "events");
    game.Play(Plays::kToLobby);
    game.Play(kFirstClaim);
    std::vector<BenchRow> rows;
    for (const Opening& opening : kOpenings) {
        rows.push_back({fmt::format("first opening of {} (ms)", opening.screen), Worst(game.Measure(opening.open)),
                        references.layerMilliseconds, kOpeningLayers});
        game.Play(opening.close);
    }
    return rows;
}
