#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A play script: one step a line, read and checked whole before anything is played.
///
/// Blank lines and lines that begin with `#` are skipped.
class Script {
public:
    enum class Verb {
        Wait,
        Gone,
        Expect,
        Sleep,
        Tap,
        Press,
        Move,
        Release,
        Back,
        Shot,
        Dump,
        Monkey,
        Storm,
        Home,
        Balances,
        Disk,
        Player
    };

    struct Step {
        Verb verb;
        /// From 1.
        int line = 0;
        /// As written, for messages.
        std::string source;
        std::string target;
        /// For `expect`: the rest of the line; for `shot`: the file; for `disk`: "full" or "free".
        std::string text;
        /// Seconds to wait or sleep, the distances of `move`, or the game minutes of `storm` (0 for the default).
        float number = 0;
        float secondNumber = 0;
        /// Random steps of `monkey`; the player of `player`, from 1.
        int count = 0;
        /// For `home`: the ways out of screens that keep the back key to themselves, tapped where they can be.
        std::vector<std::string> exits;
    };

    /// A wrong line, with its number.
    struct Error : std::runtime_error {
        Error(int line, const std::string& message);
        int line;
    };

    /// Throws `Error` for an unknown step or wrong arguments.
    static Script Parse(std::string_view text);

    /// How many players the script has: the highest that a `player` step names, or 1.
    int Players() const;

    std::vector<Step> steps;
};
