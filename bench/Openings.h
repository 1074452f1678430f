#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "bench/Bench.h"
#include "bench/BenchGame.h"

/// A screen, the lines that open it from the one before until it has settled, and those that close it again.
struct Opening {
    std::string_view screen;
    std::string_view open;
    std::string_view close;
};

/// The most that the first opening of any screen may cost, in layers: its worst frame from the touch that opens it
/// until it has settled.
inline constexpr double kOpeningLayers = 10;
/// The most that the whole drawn frame of any screen may cost at the 99th percentile, in layers.
inline constexpr double kFrameLayers = 4.5;
inline constexpr double kPercentile = 0.99;

/// The costliest frame of a stretch of play.
double Worst(const std::vector<BenchGame::Sample>& samples);
/// The whole drawn frame of a stretch of play at the 99th percentile.
double DrawnPercentile(const std::vector<BenchGame::Sample>& samples);

/// The row of a screen's first opening: its worst frame against `layerMilliseconds`.
BenchRow OpeningRow(std::string_view screen, const std::vector<BenchGame::Sample>& samples, double layerMilliseconds);
/// Plays each opening in turn, and gives the worst frame of each against `layerMilliseconds`.
std::vector<BenchRow> MeasureOpenings(BenchGame& game, std::span<const Opening> openings, double layerMilliseconds);
