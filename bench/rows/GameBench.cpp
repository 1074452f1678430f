#include "bench/rows/GameBench.h"

#include <algorithm>
#include <string_view>

#include "bench/BenchGame.h"
#include "bench/Openings.h"
#include "bench/Plays.h"
#include "core/PhaseManager.h"

namespace {

using Sample = BenchGame::Sample;

constexpr double kLogicLayers = 1;
constexpr double kMostDrawCalls = 30;
/// The language choice, from the settings.
constexpr std::string_view kOpenLanguages =
    "tap PanelPopupSetting.BtnLanguage\nwait PanelPopupLanguageSetting 5\nsleep 1\n";
/// The developers' console, from the top bar; it keeps the back key to itself.
constexpr std::string_view kOpenConsole = "tap PanelTop.m_MenuBtn\nwait PanelPopupCommand 5\nsleep 1\n";
constexpr std::string_view kCloseConsole = "tap PanelPopupCommand.m_CloseBtn\ngone PanelPopupCommand 5\nsleep 1\n";
/// Fights after the first, whose screens are then no longer new. One is over a thousand frames.
constexpr int kMeasuredFights = 1;
/// The result comes up in the last frames of a fight.
constexpr size_t kResultFrames = 3;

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
    void Add(std::string_view screen, const std::vector<Sample>& samples) {
        rows.push_back(OpeningRow(screen, samples, layer));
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
    openings.Add("the language choice", game.Measure(kOpenLanguages));
    game.Play(Plays::kClose);
    game.Play(Plays::kClose);
    openings.Add("the console", game.Measure(kOpenConsole));
    game.Play(kCloseConsole);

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
