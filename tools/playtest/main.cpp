/*
 * Command-line front end that plays a script against the game and turns the outcome into an exit
 * code. main fills one PlayOptions from the flags, sets logging and the video driver for the whole
 * process, then hands over to Play, which reads the file, parses it and runs it through a Party.
 * Failures are reported on stderr and end in exit code 1.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/Log.h"
#include "base/files/Files.h"
#include "tools/playtest/Party.h"
#include "tools/playtest/ReplacementKill.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/ScriptPlayer.h"

namespace {

/// A step failed, or the script could not be read.
constexpr int kFailed = 1;

// Stops at the first stage that fails: reading, parsing or playing. Exceptions other than
// Script::Error pass through to the handler in main.
int Play(const std::filesystem::path& file, const PlayOptions& options, float stormMinutes) {
    const std::optional<std::string> text = ReadTextFile(file);
    if (!text) {
        fmt::print(stderr, "{}: cannot be read\n", file.string());
        return kFailed;
    }
    Script script;
    try {
        // Only Script::Error is caught here because it carries the line for the file:line prefix.
        script = Script::Parse(*text);
    } catch (const Script::Error& error) {
        fmt::print(stderr, "{}:{}: {}\n", file.string(), error.line, error.what());
        return kFailed;
    }

    // Parsing must come first, since the party is built from the players the script names.
    Party party(options, script.Players(), std::cout, stormMinutes);
    const std::optional<ScriptPlayer::Failure> failure = party.Play(script);
    if (!failure) return EXIT_SUCCESS;
    fmt::print(stderr, "{}:{}: {}: {}\nOn the screen:\n{}", file.string(), failure->line, failure->step,
               failure->reason, failure->screen);
    return kFailed;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path script;
    PlayOptions options;
    bool verbose = false;
    float stormMinutes = 1;
    // Zero means no kill. The PositiveNumber check applies only to a value that is given, so the
    // default stands but an explicit 0 is refused.
    int killMoment = 0;

    CLI::App app(
        "Plays the game off screen by a script, one step a line:\n"
        "  wait TARGET [SECONDS]   gone TARGET [SECONDS]   expect TARGET TEXT   sleep SECONDS\n"
        "  tap TARGET   press TARGET   move DX DY   release   back\n"
        "  shot FILE.png   dump   monkey STEPS   storm [MINUTES]   home TARGET [SECONDS]   balances   disk full|free\n"
        "  player N (the steps after it are another player's, in a game of their own against the same sandbox)\n"
        "A target is Screen, Screen.field, Screen.field[2] or Screen/child/child. Touches go through hit-testing,\n"
        "so a covered or hidden target fails. Without --resource-url the game plays against its own sandbox on a\n"
        "stepped clock, as fast as it can; with one, on real sockets and the real clock.");
    app.add_option("SCRIPT", script, "The script to play")->required();
    app.add_option("--resource-url", options.resourceUrl, "The check address of a running server");
    app.add_option("--data-dir", options.dataDir, "Keep the game's data there; without it each run is a new player");
    app.add_option("--scenario", options.scenarios, "Scenarios for the sandbox, joined by commas");
    // The delimiter splits one argument, so "A/x,B/y" gives two entries.
    app.add_option("--lean-to", options.leanings,
                   "What the random steps touch far more often than other buttons, each Screen/name: an object called "
                   "name below one called Screen, joined by commas")
        ->delimiter(',');
    app.add_option("--seed", options.seed, "Seeds the game, the sandbox and the monkey")->capture_default_str();
    app.add_option("--storm-minutes", stormMinutes, "Game minutes of a storm that names none")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--kill-at-replacement", killMoment,
                   "Kill the game at the Nth moment of its file replacements, counting the moment just before and "
                   "the one just after each rename; a run that lives says how many moments it had")
        ->check(CLI::PositiveNumber);
    app.add_flag("--verbose", verbose, "Log everything the game logs");
    // The macro returns from main on a bad argument or --help, so nothing below it runs then.
    CLI11_PARSE(app, argc, argv);
    std::shared_ptr<ReplacementKill> kill;
    // One object under two handles: the options carry it into the game, while kill keeps the
    // concrete type so that Seen() can be read after the run.
    if (killMoment > 0) options.seam = kill = std::make_shared<ReplacementKill>(killMoment);
    Log::SetVerbose(verbose);
    // Off screen needs no display; the engine draws only for pictures.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

    try {
        const int result = Play(script, options, stormMinutes);
        // Reached after a failed step too, but not after an exception. With 6 moments seen, values
        // 1 to 6 are the ones worth passing to --kill-at-replacement.
        if (kill) fmt::print("replacement moments: {}\n", kill->Seen());
        return result;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", script.string(), error.what());
        return kFailed;
    }
}
