/*
 * Ranks the players of a round together with bots. Players' catches are summed in one row for each
 * board, round and player, while bots have no rows: their points are worked out from the seed, the
 * round's dates and the clock whenever standings are read. `Top` and `Find` both go through
 * `Standings`, which merges, sorts and numbers the two groups, so they agree on ranks at any one
 * moment. Changing how a bot's draws are seeded or ordered changes the bots that players see.
 */
#include "sandbox/game/realm/Rankings.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Random.h"
#include "base/text/Parse.h"

namespace sandbox {
namespace {

// Bots take the pids from 1,000,000,000 to 1,000,000,023.
constexpr int kBots = 24;
/// Far above any pid that the accounts will reach.
constexpr int64_t kFirstBotPid = 1'000'000'000;
/// What a bot reaches by the end of a round, at most.
constexpr int kMostBotPoints = 6000;
constexpr int kMostBotLevel = 30;
// Twelve names for 24 bots, so each name serves two of them, with a drawn number after it.
constexpr std::array kBotNames{"Mira", "Tomas", "Ines", "Kaito", "Noor", "Sven",
                               "Ada",  "Rafa",  "Lena", "Oskar", "Yuna", "Bram"};

/// A seed of its own for each thing that is drawn, so that one draw never shifts another.
uint64_t Mix(uint64_t seed, int64_t a, int64_t b = 0, int64_t c = 0) {
    // Multiplying by an odd number modulo 2^64 maps no two values to one. The steps are nested, so
    // swapping two arguments generally gives another seed.
    constexpr uint64_t kOdd = 0x9E3779B97F4A7C15;
    return ((seed * kOdd + static_cast<uint64_t>(a)) * kOdd + static_cast<uint64_t>(b)) * kOdd +
           static_cast<uint64_t>(c);
}

int32_t NumberAt(const std::vector<std::string>& row, size_t column) {
    return ParseNumber<int32_t>(row.at(column)).value_or(0);
}

}  // namespace

Rankings::Rankings(Database& database, const Calendar& calendar, const Clock& clock, uint64_t seed)
    : m_database(database), m_calendar(calendar), m_clock(clock), m_seed(seed) {
    // The upsert in `AddTo` names this primary key as its conflict target, so the two must change
    // together.
    m_database.Run(
        "CREATE TABLE IF NOT EXISTS scores (board INTEGER, round INTEGER, pid INTEGER, points INTEGER, "
        "fish INTEGER, fish_points INTEGER, stars INTEGER, PRIMARY KEY (board, round, pid))");
}

void Rankings::Add(Board board, int64_t pid, int32_t fish, int32_t points, uint8_t stars) {
    AddTo(board, m_calendar.Current(board).id, pid, fish, points, stars);
}

void Rankings::AddTo(Board board, int32_t round, int64_t pid, int32_t fish, int32_t points, uint8_t stars) {
    // In the update, plain names are the stored row's old values and `excluded` is the new catch.
    // A row with 500 points and a best of 300 that gets a catch of 400 ends with 900 points and
    // the new fish at 400. On a tie the earlier fish stays.
    m_database.Run(
        "INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (board, round, pid) DO UPDATE SET "
        "points = points + excluded.points, "
        "fish = iif(excluded.fish_points > fish_points, excluded.fish, fish), "
        "stars = iif(excluded.fish_points > fish_points, excluded.stars, stars), "
        "fish_points = max(fish_points, excluded.fish_points)",
        {static_cast<int64_t>(board), round, pid, points, fish, points, int64_t{stars}});
}

std::vector<Ranked> Rankings::Standings(Board board, int32_t round) const {
    std::vector<Ranked> standings;
    for (const auto& row :
         m_database.Rows("SELECT pid, points, fish, fish_points, stars FROM scores WHERE board = ? AND round = ?",
                         {static_cast<int64_t>(board), round})) {
        standings.push_back({.pid = ParseNumber<int64_t>(row.at(0)).value_or(0),
                             .points = NumberAt(row, 1),
                             .fish = NumberAt(row, 2),
                             .fishPoints = NumberAt(row, 3),
                             .stars = static_cast<uint8_t>(NumberAt(row, 4))});
    }
    // The round's own dates, not the running round's, so that bots in an ended round show their
    // final points.
    const Round dates = m_calendar.At(board, round);
    for (int bot = 0; bot < kBots; ++bot) {
        const int32_t points = BotPoints(board, dates, bot);
        // Each bot fishes for its own fish of the first lake.
        constexpr int kFirstFish = 101, kFishes = 6, kMostStars = 5;
        // A bot without points yet is left out, as is a player without a row.
        if (points > 0) {
            // Bot 7 gets fish 101 + 7 % 6 = 102 and 1 + 7 % 5 = 3 stars. Its whole score is shown
            // as one catch.
            standings.push_back({.pid = kFirstBotPid + bot,
                                 .points = points,
                                 .fish = kFirstFish + bot % kFishes,
                                 .fishPoints = points,
                                 .stars = static_cast<uint8_t>(1 + bot % kMostStars)});
        }
    }
    // The pid breaks ties, so the order is the same on each read, and players come before bots
    // with equal points.
    std::ranges::sort(standings, [](const Ranked& a, const Ranked& b) {
        return a.points != b.points ? a.points > b.points : a.pid < b.pid;
    });
    // Ranks are places in the list, so equal points still get different ranks.
    for (size_t index = 0; index < standings.size(); ++index) standings[index].rank = static_cast<int32_t>(index) + 1;
    return standings;
}

std::vector<Ranked> Rankings::Top(Board board, int32_t round, size_t count) const {
    std::vector<Ranked> standings = Standings(board, round);
    // Only ever shortens: resizing a smaller list would pad it with blank entries.
    if (standings.size() > count) standings.resize(count);
    return standings;
}

std::optional<Ranked> Rankings::Find(Board board, int32_t round, int64_t pid) const {
    // A rank depends on everyone else, so the whole round is built even for one player. Bots can
    // be found too.
    for (const Ranked& ranked : Standings(board, round)) {
        if (ranked.pid == pid) return ranked;
    }
    return std::nullopt;
}

bool Rankings::IsBot(int64_t pid) { return pid >= kFirstBotPid && pid < kFirstBotPid + kBots; }

Rankings::Bot Rankings::BotOf(int64_t pid) const {
    if (!IsBot(pid)) throw std::invalid_argument(fmt::format("{} is no bot", pid));
    const auto bot = static_cast<int>(pid - kFirstBotPid);
    // Seeded by pid alone, so a bot keeps its name and level across boards and rounds. The number
    // is drawn before the level, and swapping them would change both.
    Random random(Mix(m_seed, pid));
    return {.name = fmt::format("{}{:02}", kBotNames[bot % kBotNames.size()], random.Range(1, 99)),
            .level = random.Range(1, kMostBotLevel)};
}

/// A bot fishes at its own pace through the round, so that a ranking fills as the round goes on.
int32_t Rankings::BotPoints(Board board, const Round& round, int bot) const {
    // The same total is drawn on each call, so a bot's points only grow as the clock moves on.
    Random random(Mix(m_seed, static_cast<int64_t>(board), round.id, bot));
    const int total = random.Range(0, kMostBotPoints);
    // Held between 0 before the round and 1 after it. With a total of 4000, five minutes into a
    // 15-minute round give 1333.
    const double done = std::clamp(
        (m_clock.UtcNow() - round.start).TotalSeconds() / (round.end - round.start).TotalSeconds(), 0.0, 1.0);
    return static_cast<int32_t>(total * done);
}

}  // namespace sandbox
