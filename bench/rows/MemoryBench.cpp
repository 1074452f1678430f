#include "bench/rows/MemoryBench.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bench/BenchGame.h"
#include "bench/ChildProcess.h"
#include "bench/Plays.h"
#include "core/localisation/Localization.h"
#include "messages/AccountMessages.h"
#include "protocol/requests/PlayerRequests.h"
#include "protocol/requests/TackleRequests.h"
#include "refdata/tables/CReferenceManager.h"
#include "tackle/EquipManager.h"

namespace {

constexpr double kMapWindows = 2.5;
constexpr double kGrowthTarget = 1.02;
constexpr int kFewCatches = 20;
constexpr int kManyCatches = 200;
/// A battle after every tenth catch.
constexpr int kCatchesPerBattle = 10;
/// Drawing now and then is enough to allot every picture on the graphics side.
constexpr int kDrawEvery = 4;
/// Time for a change of lure, and of the place that comes with it, to reach the scene.
constexpr std::string_view kSettle = "sleep 2\n";
constexpr std::chrono::seconds kTimeout{180};
/// A line of a child's report: what, a tab, and mebibytes.
constexpr char kSeparator = '\t';
void Report(std::string_view what, double mebibytes) { fmt::print("{}{}{:.1f}\n", what, kSeparator, mebibytes); }

/// The map's own lure, which any of its fish may bite.
int MapLure(int mapID) {
    for (const auto& [id, fish] : CReferenceManager::Instance().GetRefFishs()) {
        if (fish->MapID == mapID && fish->LureType == static_cast<int>(ELureType::IN_MAP_FISH)) return id;
    }
    throw std::runtime_error(fmt::format("Map {} has no lure of its own", mapID));
}

/// Opens the map as a player who has come far enough would find it, and takes its lure as the lure collection does.
void GoTo(BenchGame& game, const CRefMap& map) {
    const int lure = MapLure(map.ID);
    EquipManager& equipment = EquipManager::Instance();
    if (!equipment.GetLureInfo(lure)) {
        PlayerRequests::Instance().SendCheatReq(ECheatCommand::CHANGE_LEVEL,
                                                {{CCheatKey::Level, std::to_string(map.ReqLevel)}});
        game.Play(kSettle);
    }
    if (equipment.MyLureInfo()->ID != lure) TackleRequests::Instance().SendUseLureReq(lure);
    game.Play(kSettle);
    if (equipment.GetMySelectMap() != map.ID) throw std::runtime_error("The lure of " + map.Name + " was not taken");
}

std::vector<std::pair<std::string, double>> ReadReport(ChildProcess& child) {
    std::vector<std::pair<std::string, double>> lines;
    while (const std::optional<std::string> line = child.ReadLine(kTimeout)) {
        const size_t separator = line->rfind(kSeparator);
        if (separator != std::string::npos)
            lines.emplace_back(line->substr(0, separator), std::stod(line->substr(separator + 1)));
    }
    if (child.Wait() != 0) throw std::runtime_error("A memory measurement failed");
    return lines;
}

}  // namespace

void PlayEachMap() {
    BenchGame game;
    game.DrawEvery(kDrawEvery);
    game.Play(Plays::kToLobby);
    for (const auto& [id, map] : CReferenceManager::Instance().GetRefMaps()) {
        GoTo(game, *map);
        game.Play(Plays::Catch());
        Report(fmt::format("peak memory after a catch at {} (MiB)", Localize(map->Name)), Mebibytes("VmHWM"));
    }
}

void PlayManyCatches() {
    // The opponent lands nothing, so that a battle lasts until it is given up.
    BenchGame game("rival-idle");
    // A frame drawn at each stage of a catch or a battle allots all that it shows, and keeps 200 catches within
    // seconds.
    game.DrawEvery(0);
    game.Play(Plays::kToLobby);
    const std::string toFight =
        std::string(Plays::kPastOffers) + std::string(Plays::kFishingPage) + std::string(Plays::kCast);
    const auto playEach = [&game](std::initializer_list<std::string_view> stages) {
        for (const std::string_view stage : stages) {
            game.Play(stage);
            game.DrawFrame();
        }
    };
    for (int count = 1; count <= kManyCatches; ++count) {
        game.Play(toFight);
        game.DrawFrame();
        playEach({Plays::kFight, Plays::kResult, Plays::kBackToLobby});
        if (count % kCatchesPerBattle == 0) {
            game.Play(Plays::kPastOffers);
            playEach({Plays::kToBattle, Plays::kBattleCast, Plays::kBattleFight, Plays::kGiveUp, Plays::kLeaveBattle});
        }
        if (count == kFewCatches || count == kManyCatches) Report(std::to_string(count), Mebibytes("VmRSS"));
    }
}

std::vector<BenchRow> MeasureMemory(const References& references) {
    const std::string bench = ChildProcess::Beside("fishing-bench");
    // Neither draws often, so the two can share the processor without harm to what they measure.
    ChildProcess eachMap({bench, "--each-map"});
    ChildProcess manyCatches({bench, "--many-catches"});

    std::vector<BenchRow> rows;
    for (const auto& [what, mebibytes] : ReadReport(eachMap))
        rows.push_back({what, mebibytes, references.windowMebibytes, kMapWindows});
    const auto growth = ReadReport(manyCatches);
    if (growth.size() != 2) throw std::runtime_error("The many catches were not all played");
    rows.push_back({fmt::format("memory after {} catches and {} battles, against {} and {} (MiB)", kManyCatches,
                                kManyCatches / kCatchesPerBattle, kFewCatches, kFewCatches / kCatchesPerBattle),
                    growth[1].second, growth[0].second, kGrowthTarget});
    return rows;
}
