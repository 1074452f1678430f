/*
 * Runs the reference program afresh for each measurement, one process at a time, and takes medians
 * of what it reports. The window runs give the start time and the peak memory, the layer runs the
 * drawing time. A run that fails or says nothing usable throws, so no partly filled References is
 * returned.
 */
#include "bench/References.h"

#include <stdexcept>

#include "bench/Bench.h"
#include "bench/ChildProcess.h"

namespace {

constexpr const char* kProgram = "fishing-bench-reference";
constexpr int kWindowStarts = 5;
/// A layer's cost differs more from one process to the next than within one.
constexpr int kLayerProcesses = 7;
constexpr std::chrono::seconds kTimeout{30};
/// Followed by the most memory the window's process has held.
constexpr std::string_view kReady = "ready ";

}  // namespace

References References::Measure() {
    References measured;
    std::vector<double> starts;
    std::vector<double> memory;
    for (int start = 0; start < kWindowStarts; ++start) {
        ChildProcess window({ChildProcess::Beside(kProgram), "window"});
        const std::string ready = window.WaitFor(kReady, kTimeout);
        // Read before Wait, so that the window's closing is not counted.
        starts.push_back(std::chrono::duration<double>(ChildProcess::Clock::now() - window.Started()).count());
        if (window.Wait() != 0) throw std::runtime_error("The empty window failed");
        // The number follows the marker: "ready 61.5" gives 61.5.
        memory.push_back(std::stod(ready.substr(ready.find(kReady) + kReady.size())));
    }
    // The median of five starts is the third smallest, so one slow start does not shift it much.
    measured.windowSeconds = Percentile(starts, 0.5);
    measured.windowMebibytes = Percentile(memory, 0.5);

    std::vector<double> layers;
    for (int process = 0; process < kLayerProcesses; ++process) {
        ChildProcess layer({ChildProcess::Beside(kProgram), "layer"});
        const std::optional<std::string> milliseconds = layer.ReadLine(kTimeout);
        // The exit code is checked before the line is used, and a missing line stops the run
        // before it is dereferenced.
        if (layer.Wait() != 0 || !milliseconds) throw std::runtime_error("The layer could not be drawn");
        layers.push_back(std::stod(*milliseconds));
    }
    measured.layerMilliseconds = Percentile(layers, 0.5);
    return measured;
}
