#pragma once

#include <cstdint>
#include <map>

#include "base/Event.h"
#include "base/time/Clock.h"

namespace sandbox {

/// The rankings that run in rounds, each on a calendar of its own.
enum class Board : uint8_t { Rush = 1, Masters, BeginnerMasters, Quest, WeeklyQuest };

/// One round of a board. Ids count from 1 at the calendar's start, so a round's id tells its place in time.
struct Round {
    int32_t id = 0;
    DateTime start;
    DateTime end;

    bool operator==(const Round&) const = default;
};

/// Seasons and rounds on the server clock: each board's rounds follow one another without a gap from one start.
class Calendar {
public:
    explicit Calendar(const Clock& clock);

    /// The round that is running now.
    Round Current(Board board) const;
    /// The round with that id; `Current(board).id - 1` is the last that ended.
    Round At(Board board, int32_t id) const;

    /// Raises `RoundEnded` once for each round that has ended since the last call. The server's update drives it.
    void Update();

    Event<Board, const Round&> RoundEnded;

    static constexpr Board kBoards[] = {Board::Rush, Board::Masters, Board::BeginnerMasters, Board::Quest,
                                        Board::WeeklyQuest};

private:
    static TimeSpan Length(Board board);

    const Clock& m_clock;
    /// The round that each board was in at the last update.
    std::map<Board, int32_t> m_running;
};

}  // namespace sandbox
