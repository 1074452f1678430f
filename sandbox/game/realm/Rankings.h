#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sandbox/game/realm/Calendar.h"
#include "sandbox/game/store/Database.h"

namespace sandbox {

/// A place in a round's ranking.
struct Ranked {
    int64_t pid = 0;
    /// From 1.
    int32_t rank = 0;
    int32_t points = 0;
    /// The best single catch of the round.
    int32_t fish = 0;
    int32_t fishPoints = 0;
    uint8_t stars = 0;

    bool operator==(const Ranked&) const = default;
};

/// The rankings of every board and round, across players, with bot players who fill them as a round goes on. The
/// players' points are kept in the realm's database, so they are undone with a refused request.
class Rankings {
public:
    /// One of the bot players, who have no account.
    struct Bot {
        std::string name;
        int32_t level = 0;
    };

    /// `seed` decides the bots' names, levels and pace.
    Rankings(Database& database, const Calendar& calendar, const Clock& clock, uint64_t seed);

    /// Adds a catch to the player's points in the board's running round.
    void Add(Board board, int64_t pid, int32_t fish, int32_t points, uint8_t stars);
    /// The same in a round of the board's that need not be running, such as one that a scenario leaves behind.
    void AddTo(Board board, int32_t round, int64_t pid, int32_t fish, int32_t points, uint8_t stars);

    /// The best `count` of a round, best first; equal points go to the earlier player.
    std::vector<Ranked> Top(Board board, int32_t round, size_t count) const;
    /// Empty when the player has no points in the round.
    std::optional<Ranked> Find(Board board, int32_t round, int64_t pid) const;

    static bool IsBot(int64_t pid);
    /// Throws for a pid that is not a bot's.
    Bot BotOf(int64_t pid) const;

private:
    std::vector<Ranked> Standings(Board board, int32_t round) const;
    int32_t BotPoints(Board board, const Round& round, int bot) const;

    Database& m_database;
    const Calendar& m_calendar;
    const Clock& m_clock;
    uint64_t m_seed;
};

}  // namespace sandbox
