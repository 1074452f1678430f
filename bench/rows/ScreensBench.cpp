/*
 * Runs the bench a second time as a child process that opens the screens, and turns the child's
 * printed report back into rows. The child prints four tab-separated fields for a row and two for
 * its peak memory, so the parent tells the lines apart by their field count. A row's reference and
 * target travel with it, while those of the peak are filled in by the parent.
 */
#include "bench/rows/ScreensBench.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bench/ChildProcess.h"
#include "bench/rows/BattleBench.h"
#include "bench/rows/EventsBench.h"
#include "bench/rows/FirstStartBench.h"
#include "bench/rows/GameBench.h"
#include "bench/rows/LobbyBench.h"
#include "bench/rows/ShopBench.h"
#include "bench/rows/TackleBench.h"

namespace {

// The peak may be at most this many times the memory of an empty window.
constexpr double kPeakWindows = 2.2;
/// The longest stretch between two lines of the child's report: the lobby's and the fight's frames come together.
constexpr std::chrono::minutes kTimeout{10};
/// Between the fields of a line of the child's report.
constexpr char kSeparator = '\t';
constexpr std::string_view kPeak = "peak";

void Tell(const std::vector<BenchRow>& rows) {
    for (const BenchRow& row : rows) {
        fmt::print("{1}{0}{2}{0}{3}{0}{4}\n", kSeparator, row.what, row.ours, row.reference, row.target);
    }
    // Output to a pipe is held back until its buffer fills, and the parent waits only so long for
    // the next line, so each group is sent on at once.
    std::fflush(stdout);
}

/// The fields of a line of the report, or none for a line that the game itself printed.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    if (line.find(kSeparator) == std::string::npos) return fields;
    size_t start = 0;
    for (size_t end; (end = line.find(kSeparator, start)) != std::string::npos; start = end + 1)
        fields.push_back(line.substr(start, end - start));
    // The last field has no separator after it, so the loop leaves it over: "peak", a tab and
    // "350.5" give one field in the loop and the second here.
    fields.push_back(line.substr(start));
    return fields;
}

}  // namespace

void PlayEveryScreen(const References& references) {
    Tell(MeasureFirstStartOpenings(references));
    Tell(MeasureFrames(references));
    Tell(MeasureLobbyOpenings(references));
    Tell(MeasureTackleOpenings(references));
    Tell(MeasureEventOpenings(references));
    Tell(MeasureShop(references));
    Tell(MeasureBattle(references));
    // VmHWM is the highest resident memory so far, so it is read after the last group has run.
    fmt::print("{}{}{}\n", kPeak, kSeparator, Mebibytes("VmHWM"));
}

std::vector<BenchRow> MeasureScreens(const References& references) {
    ChildProcess child({ChildProcess::Beside("fishing-bench"), "--every-screen", "--layer",
                        fmt::format("{}", references.layerMilliseconds)});
    std::vector<BenchRow> rows;
    while (const std::optional<std::string> line = child.ReadLine(kTimeout)) {
        const std::vector<std::string> fields = Fields(*line);
        if (fields.size() == 2 && fields[0] == kPeak) {
            rows.push_back({"peak memory with every screen opened once (MiB)", std::stod(fields[1]),
                            references.windowMebibytes, kPeakWindows});
        } else if (fields.size() == 4) {
            rows.push_back({fields[0], std::stod(fields[1]), std::stod(fields[2]), std::stod(fields[3])});
        }
    }
    // The peak is the last thing that the child tells, so a report that ends in any other row was
    // cut short, even if the exit code is 0.
    if (child.Wait() != 0 || rows.empty() || !rows.back().what.starts_with("peak"))
        throw std::runtime_error("Opening every screen failed");
    return rows;
}
