/*
 * Turns the text of a play script into checked steps. Parse takes the text line by line, looks the
 * first word up in kGrammar, and lets a StepReader check the arguments and fill in the step. The
 * first wrong line ends the reading with an Error that carries its number, so a faulty script
 * yields no steps at all. Words are views into the given text until they are copied into a step.
 */
#include "tools/playtest/Script.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"

namespace {

/// How long `wait` and `gone` wait when the script does not say.
constexpr float kDefaultWait = 10;
/// Each player is a whole game; a few are enough for anything that players do together.
constexpr int kMostPlayers = 4;

// One word of the script language. The table only names the step; how its arguments are read is up
// to StepReader::Read.
struct Grammar {
    std::string_view name;
    Script::Verb verb;
    /// Shown when the arguments are wrong.
    std::string_view usage;
};

// A new step needs a row here, a case in StepReader::Read and one in ScriptPlayer::Run. The range
// in the usage of `player` is plain text and has to be kept in step with kMostPlayers.
constexpr std::array kGrammar{
    Grammar{"wait", Script::Verb::Wait, "wait TARGET [SECONDS]"},
    Grammar{"gone", Script::Verb::Gone, "gone TARGET [SECONDS]"},
    Grammar{"expect", Script::Verb::Expect, "expect TARGET TEXT"},
    Grammar{"sleep", Script::Verb::Sleep, "sleep SECONDS"},
    Grammar{"tap", Script::Verb::Tap, "tap TARGET"},
    Grammar{"press", Script::Verb::Press, "press TARGET"},
    Grammar{"move", Script::Verb::Move, "move DX DY"},
    Grammar{"release", Script::Verb::Release, "release"},
    Grammar{"back", Script::Verb::Back, "back"},
    Grammar{"shot", Script::Verb::Shot, "shot FILE.png"},
    Grammar{"dump", Script::Verb::Dump, "dump"},
    Grammar{"monkey", Script::Verb::Monkey, "monkey STEPS"},
    Grammar{"storm", Script::Verb::Storm, "storm [MINUTES]"},
    Grammar{"home", Script::Verb::Home, "home TARGET [SECONDS [EXIT...]]"},
    Grammar{"balances", Script::Verb::Balances, "balances"},
    Grammar{"disk", Script::Verb::Disk, "disk full|free"},
    Grammar{"player", Script::Verb::Player, "player 1-4"},
};

/// The first word and the rest of the line after it.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
    // Trimmed first, so that an indented line still yields its word. `tap  Lobby/play` gives `tap`
    // and `Lobby/play`; a line of one word gives an empty rest.
    text = Trim(text);
    const size_t end = text.find_first_of(" \t");
    if (end == std::string_view::npos) return {text, {}};
    return {text.substr(0, end), Trim(text.substr(end))};
}

/// A text in double quotes keeps its blanks; the quotes go.
std::string_view Unquote(std::string_view text) {
    // The size is checked because a lone quote is both first and last character; it is left as it
    // is.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// Reads the arguments of one line. It holds views and a reference to the table's row, so it must
// not outlive the script text.
class StepReader {
public:
    StepReader(const Grammar& grammar, int line, std::string_view rest)
        : m_grammar(grammar), m_line(line), m_words(SplitWords(rest)), m_rest(rest) {}

    Script::Step Read() {
        Script::Step step{.verb = m_grammar.verb, .line = m_line};
        using enum Script::Verb;
        switch (m_grammar.verb) {
            case Home:
                // Exits begin at the third word, so they can be given only after the seconds:
                // `home Lobby/play 30 Close Skip` waits up to 30 s, with the exits `Close` and
                // `Skip`.
                if (m_words.size() > 2) step.exits.assign(m_words.begin() + 2, m_words.end());
                [[fallthrough]];
            case Wait:
            case Gone:
                // `home` has no upper limit, because any number of exits may follow; the check for
                // an empty list below is there for its sake.
                if (m_grammar.verb != Home) Count(1, 2);
                if (m_words.empty()) Fail();
                step.target = m_words[0];
                step.number = m_words.size() > 1 ? Seconds(m_words[1]) : kDefaultWait;
                break;
            case Expect:
                if (m_words.size() < 2) Fail();
                step.target = m_words[0];
                // Taken from the rest of the line and not from the split words, so that blanks
                // inside the text survive: `expect Title "Well  done"` keeps both blanks.
                step.text = Unquote(FirstWord(m_rest).second);
                break;
            case Sleep:
                Count(1, 1);
                step.number = Seconds(m_words[0]);
                break;
            case Tap:
            case Press:
                Count(1, 1);
                step.target = m_words[0];
                break;
            case Move:
                Count(2, 2);
                // Distances may be negative, so they are read with Number and not with Seconds.
                step.number = Number(m_words[0]);
                step.secondNumber = Number(m_words[1]);
                break;
            case Shot:
                Count(1, 1);
                if (!m_words[0].ends_with(".png")) Fail();
                step.text = m_words[0];
                break;
            case Monkey:
                Count(1, 1);
                // A word that is no number becomes 0, which the next line turns away together with
                // zero and negative counts.
                step.count = ParseNumber<int>(m_words[0]).value_or(0);
                if (step.count <= 0) Fail();
                break;
            case Storm:
                Count(0, 1);
                // Seconds is used for its refusal of negative values; the figure is in minutes.
                // Without an argument the number stays 0, which ScriptPlayer replaces with its
                // default, as it does for a written 0.
                if (!m_words.empty()) step.number = Seconds(m_words[0]);
                break;
            case Disk:
                Count(1, 1);
                if (m_words[0] != "full" && m_words[0] != "free") Fail();
                step.text = m_words[0];
                break;
            case Player:
                Count(1, 1);
                step.count = ParseNumber<int>(m_words[0]).value_or(0);
                if (step.count < 1 || step.count > kMostPlayers) Fail();
                break;
            case Release:
            case Back:
            case Dump:
            case Balances: Count(0, 0); break;
        }
        return step;
    }

private:
    [[noreturn]] void Fail() const { throw Script::Error(m_line, fmt::format("expected \"{}\"", m_grammar.usage)); }
    // Both limits are inclusive. It must run before words are taken by index, which is not checked
    // again.
    void Count(size_t least, size_t most) const {
        if (m_words.size() < least || m_words.size() > most) Fail();
    }
    float Number(std::string_view word) const {
        const auto number = ParseNumber<float>(word);
        if (!number) Fail();
        return *number;
    }
    float Seconds(std::string_view word) const {
        const float seconds = Number(word);
        if (seconds < 0) Fail();
        return seconds;
    }

    const Grammar& m_grammar;
    int m_line;
    std::vector<std::string_view> m_words;
    std::string_view m_rest;
};

}  // namespace

Script::Error::Error(int line, const std::string& message)
    : std::runtime_error(fmt::format("line {}: {}", line, message)), line(line) {}

Script Script::Parse(std::string_view text) {
    Script script;
    int line = 0;
    for (std::string_view source : Split(text, "\n")) {
        // Counted before blank lines and comments are skipped, so that the numbers match the file
        // as an editor shows it.
        ++line;
        if (source.ends_with('\r')) source.remove_suffix(1);
        const auto [name, rest] = FirstWord(source);
        // The name has been trimmed, so a `#` after leading blanks also starts a comment. One
        // after a step does not: it is read as part of the arguments.
        if (name.empty() || name.starts_with('#')) continue;
        const auto grammar =
            std::find_if(kGrammar.begin(), kGrammar.end(), [&](const Grammar& each) { return each.name == name; });
        // Names must match exactly, so `Tap` is not a step.
        if (grammar == kGrammar.end()) throw Error(line, fmt::format("there is no step \"{}\"", name));
        Step step = StepReader(*grammar, line, rest).Read();
        step.source = Trim(source);
        script.steps.push_back(std::move(step));
    }
    return script;
}

int Script::Players() const {
    // Starts at 1, for a script without `player` steps. The highest number counts, not how many
    // are named: a script that names only player 3 has three players.
    int players = 1;
    for (const Step& step : steps) {
        if (step.verb == Verb::Player) players = std::max(players, step.count);
    }
    return players;
}
