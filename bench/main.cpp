/*
 * Reads the flags, runs the measurements they select, prints their rows, and turns the outcome
 * into the exit code. The flags are tested in a fixed order and the first one set decides; with
 * none, the whole table is measured. The modes that need the shared yardsticks come after
 * References::Measure, the others return before it. An exception from any of the measurements ends
 * the run with its message on the error output and the same exit code as a missed target.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bench/References.h"
#include "bench/rows/BattleBench.h"
#include "bench/rows/CodecBench.h"
#include "bench/rows/EventsBench.h"
#include "bench/rows/FirstStartBench.h"
#include "bench/rows/GameBench.h"
#include "bench/rows/IdleBench.h"
#include "bench/rows/LobbyBench.h"
#include "bench/rows/MemoryBench.h"
#include "bench/rows/ScreensBench.h"
#include "bench/rows/ShopBench.h"
#include "bench/rows/StartBench.h"
#include "bench/rows/TableBench.h"
#include "bench/rows/TackleBench.h"

namespace {

// The column widths must stay the same as those in Print.
void PrintHeader() { fmt::print("{:<68}{:>12}{:>11}{:>8}{:>8}\n", "what", "ours", "reference", "ratio", "target"); }

// Prints all the rows even after a miss, and gives whether every one was met; an empty list counts
// as met.
bool Print(const std::vector<BenchRow>& rows) {
    bool met = true;
    for (const BenchRow& row : rows) {
        met &= row.IsMet();
        // Made into text first, so that a dash can stand in the column of numbers. Without a
        // reference the ratio column repeats `ours`: 120 against a target of 150 is met.
        const std::string reference =
            row.reference == BenchRow::kNoReference ? "-" : fmt::format("{:.2f}", row.reference);
        fmt::print("{:<68}{:>12.2f}{:>11}{:>8.2f}{:>8.2f}{}\n", row.what, row.ours, reference, row.Ratio(), row.target,
                   row.IsMet() ? "" : "  MISSED");
    }
    // Sends each group of rows out as soon as it is measured, even when the output goes to a file
    // or a pipe and would otherwise wait in the buffer.
    std::fflush(stdout);
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    bool eachMap = false;
    bool manyCatches = false;
    bool tackle = false;
    bool events = false;
    bool battleOnly = false;
    bool shop = false;
    bool firstStart = false;
    bool lobby = false;
    bool frames = false;
    bool everyScreen = false;
    bool data = false;
    bool start = false;
    bool idle = false;
    // Stays 0 when not given, which is also the value that BenchRow takes for no reference.
    double layer = 0;
    CLI::App app(
        "Prints the benchmark table: what, ours, the reference measured in the same run, their ratio and the\n"
        "target for it. Exits with 1 when a target is missed.");
    app.add_flag("--each-map", eachMap, "Only catch a fish on each map, and tell the peak memory after each");
    app.add_flag("--many-catches", manyCatches, "Only catch many fish, and tell the memory after a few and after all");
    app.add_flag("--tackle", tackle, "Only measure the first openings of the tackle screens");
    app.add_flag("--events", events, "Only open the event screens, and tell the worst frame of each first opening");
    app.add_flag("--battle", battleOnly, "Only measure the battle's rows");
    app.add_flag("--shop", shop, "Only measure the rows of the shop and of what is presented before it");
    app.add_flag("--first-start", firstStart,
                 "Only measure the first openings of the title, the terms and maintenance");
    app.add_flag("--lobby", lobby, "Only measure the first openings of the lobby's lesser screens");
    app.add_flag("--frames", frames,
                 "Only measure the lobby's and a fight's frames, the lobby's draw calls and their first openings");
    app.add_flag("--every-screen", everyScreen,
                 "Only open every screen, and tell the rows of their openings and frames and then the peak memory");
    app.add_flag("--start", start, "Only measure the process's start to the lobby");
    app.add_flag("--idle", idle, "Only measure the processor time of the idle lobby");
    app.add_flag("--data", data, "Only measure the codec's and the table loader's rows");
    app.add_option("--layer", layer, "With --every-screen: the milliseconds of a layer, the openings' yardstick");
    // Returns from main by itself after a request for help or a wrong argument, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);
    // The yardsticks are those of the software renderer with no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

    try {
        // The comma runs the play and drops any result. These three modes have no targets to miss
        // here, so they fail only by throwing.
        if (eachMap) return PlayEachMap(), EXIT_SUCCESS;
        if (manyCatches) return PlayManyCatches(), EXIT_SUCCESS;
        if (everyScreen) return PlayEveryScreen({.layerMilliseconds = layer}), EXIT_SUCCESS;

        if (data) {
            PrintHeader();
            // A single `&` evaluates both sides, so a miss in one table does not keep the other
            // from being measured and printed; `&&` would stop at the first miss.
            return Print(MeasureCodec()) & Print(MeasureTables()) ? EXIT_SUCCESS : EXIT_FAILURE;
        }

        // It measures its own yardstick.
        if (idle) {
            PrintHeader();
            return Print(MeasureIdle()) ? EXIT_SUCCESS : EXIT_FAILURE;
        }

        // First, while the bench itself is still small.
        const References references = References::Measure();
        // Printed only once the yardsticks are in, so that a failure of the reference program
        // leaves no header without rows.
        PrintHeader();
        if (events) return Print(MeasureEventOpenings(references)) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (tackle) return Print(MeasureTackleOpenings(references)) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (battleOnly) return Print(MeasureBattle(references)) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (firstStart) return Print(MeasureFirstStartOpenings(references)) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (lobby) return Print(MeasureLobbyOpenings(references)) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (start) return Print(MeasureStart(references)) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (frames) return Print(MeasureFrames(references)) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (shop) return Print(MeasureShop(references)) ? EXIT_SUCCESS : EXIT_FAILURE;
        // In the full run the results are gathered with `&=`, which does not skip its right side:
        // a missed target changes the exit code, but the later groups are still measured. An
        // exception, by contrast, ends the run at once, with the groups already printed left on
        // the output.
        bool met = Print(MeasureCodec()) & Print(MeasureTables());
        met &= Print(MeasureStart(references));
        met &= Print(MeasureIdle());
        met &= Print(MeasureScreens(references));
        met &= Print(MeasureMemory(references));
        return met ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Goes to the error output, so that a table redirected to a file holds rows alone.
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
