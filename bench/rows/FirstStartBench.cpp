#include "bench/rows/FirstStartBench.h"

#include "bench/BenchGame.h"
#include "bench/Openings.h"

namespace {

// The title comes with the game's first frames, and the terms once the new player has logged in.
constexpr Opening kNewcomer[] = {
    {"the title", "wait PanelTitle 30\nsleep 0.5\n", ""},
    {"the first start's terms", "wait PanelPopupAgreementTerms 60\nsleep 1\n", ""},
};
/// The notice comes in place of the downloads, with the title beneath it.
constexpr Opening kMaintenance[] = {
    {"the maintenance notice", "wait PanelPopupMaintenance 30\nsleep 1\n", ""},
};

}  // namespace

std::vector<BenchRow> MeasureFirstStartOpenings(const References& references) {
    const double layer = references.layerMilliseconds;
    std::vector<BenchRow> rows;
    {
        BenchGame game({}, 1, BenchGame::Who::kNewcomer);
        rows = MeasureOpenings(game, kNewcomer, layer);
    }
    BenchGame game("maintenance");
    for (BenchRow& row : MeasureOpenings(game, kMaintenance, layer)) rows.push_back(std::move(row));
    return rows;
}
