#include "bench/rows/GameBench.h"

#include <algorithm>

#include <fmt/format.h>

#include "bench/BenchGame.h"
#include "bench/Plays.h"
#include "core/PhaseManager.h"

namespace {

using Sample = BenchGame::Sample;

constexpr double kLogicLayers = 1;
constexpr double kFrameLayers = 16;
constexpr double kOpeningLayers = 24;
constexpr double kMostDrawCalls = 30;
constexpr double kPercentile = 0.99;
/// Fights after the first, whose screens are then no longer new. One is over a thousand frames.
constexpr int kMeasuredFights = 1;
/// The result comes up in the last frames of a fight.
constexpr size_t kResultFrames = 3;

double Worst(const std::vector<Sample>& samples) {
    double worst = 0;
    for (const Sample& sample : samples) worst = std::max(worst, sample.Milliseconds());
    return worst;
}

/// What the drawn frames of a stretch of play cost.
struct Frames {
    void Add(const std::vector<Sample>& samples) {
        for (const Sample& sample : samples) {
            if (!sample.drawn) continue;
            logicAndGeometry.push_back((sample.cost.logic + sample.cost.geometry).count());
            whole.push_back(sample.Milliseconds());
            mostDrawCalls = std::max(mostDrawCalls, sample.cost.drawCalls);
        }
    }

    std::vector<double> logicAndGeometry;
    std::vector<double> whole;
    int mostDrawCalls = 0;
};

/// The worst frame of the first opening of each screen, from the touch that opens it until it has settled.
struct Openings {
    void Add(std::string screen, const std::vector<Sample>& samples) {
        rows.push_back({fmt::format("first opening of {} (ms)", screen), Worst(samples), layer, kOpeningLayers});
    }

    double layer;
    std::vector<BenchRow> rows;
};

/// From the start to the lobby. The lobby opens in the frame in which its phase begins, after the title.
std::vector<Sample> LobbyOpening(BenchGame& game) {
    std::vector<Sample> opening;
    game.AfterEachFrame([&opening](const Sample& sample) {
        const PhaseManager* phases = PhaseManager::Instance_noneCreate();
        if (!opening.empty() || (phases && phases->IsMainMenu())) opening.push_back(sample);
    });
    game.Play(Plays::kToLobby);
    game.AfterEachFrame({});
    return opening;
}

}  // namespace

std::vector<BenchRow> MeasureFrames(const References& references) {
    const double layer = references.layerMilliseconds;
    BenchGame game;
    Openings openings{.layer = layer};
    openings.Add("the lobby", LobbyOpening(game));
    openings.Add("the lobby's pages", game.Measure(Plays::kLobbyPages));
    game.Play(Plays::kFishingPage);
    openings.Add("the lure collection", game.Measure(Plays::kOpenLures));
    game.Play(Plays::kClose);
    openings.Add("the settings", game.Measure(Plays::kOpenSettings));
    game.Play(Plays::kClose);

    Frames lobby;
    for (int tour = 0; tour < 2; ++tour) lobby.Add(game.Measure(Plays::kLobbyPages));

    game.Play(Plays::kFishingPage);
    openings.Add("the fishing screen", game.Measure(Plays::kCast));
    const std::vector<Sample> firstFight = game.Measure(Plays::kFight);
    std::vector<Sample> result = game.Measure(Plays::kResult);
    result.insert(result.end(),
                  firstFight.end() - static_cast<std::ptrdiff_t>(std::min(kResultFrames, firstFight.size())),
                  firstFight.end());
    openings.Add("the result", result);
    game.Play(Plays::kBackToLobby);

    Frames fights;
    for (int fight = 0; fight < kMeasuredFights; ++fight) {
        game.Play(Plays::kFishingPage);
        game.Play(Plays::kCast);
        fights.Add(game.Measure(Plays::kFight));
        game.Play(Plays::kResult);
        game.Play(Plays::kBackToLobby);
    }

    std::vector<BenchRow> rows{
        {"logic and geometry of a lobby frame, p99 (ms)", Percentile(lobby.logicAndGeometry, kPercentile), layer,
         kLogicLayers},
        {"logic and geometry of a fight frame, p99 (ms)", Percentile(fights.logicAndGeometry, kPercentile), layer,
         kLogicLayers},
        {"whole drawn lobby frame, p99 (ms)", Percentile(lobby.whole, kPercentile), layer, kFrameLayers},
        {"whole drawn fight frame, p99 (ms)", Percentile(fights.whole, kPercentile), layer, kFrameLayers},
        {"draw calls in the lobby, most", static_cast<double>(lobby.mostDrawCalls), BenchRow::kNoReference,
         kMostDrawCalls},
    };
    rows.insert(rows.end(), openings.rows.begin(), openings.rows.end());
    return rows;
}
