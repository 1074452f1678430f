/*
 * Turns the frame samples of BenchGame into figures and rows for the table. MeasureOpenings
 * measures each opening script, takes its worst frame through OpeningRow, and plays the closing
 * script before the next.
 */
#include "bench/Openings.h"

#include <algorithm>

#include <fmt/format.h>

double Worst(const std::vector<BenchGame::Sample>& samples) {
    double worst = 0;
    for (const BenchGame::Sample& sample : samples) worst = std::max(worst, sample.Milliseconds());
    return worst;
}

double DrawnPercentile(const std::vector<BenchGame::Sample>& samples) {
    std::vector<double> drawn;
    for (const BenchGame::Sample& sample : samples) {
        // Undrawn frames hold logic alone and would pull the percentile down.
        if (sample.drawn) drawn.push_back(sample.Milliseconds());
    }
    return Percentile(std::move(drawn), kPercentile);
}

BenchRow OpeningRow(std::string_view screen, const std::vector<BenchGame::Sample>& samples, double layerMilliseconds) {
    // The ratio comes out in layers: a worst frame of 30 ms against a layer of 4 ms is 7.5, within
    // the target of 10.
    return {fmt::format("first opening of {} (ms)", screen), Worst(samples), layerMilliseconds, kOpeningLayers};
}

std::vector<BenchRow> MeasureOpenings(BenchGame& game, std::span<const Opening> openings, double layerMilliseconds) {
    std::vector<BenchRow> rows;
    for (const Opening& opening : openings) {
        rows.push_back(OpeningRow(opening.screen, game.Measure(opening.open), layerMilliseconds));
        // Played outside Measure, so that closing adds nothing to any row.
        game.Play(opening.close);
    }
    return rows;
}
