/*
 * Turns the server clock into round ids and ids back into dates, by dividing the time since one
 * fixed start by a board's round length. The running ids are noted at construction, so only rounds
 * that end later are raised.
 */
#include "sandbox/game/realm/Calendar.h"

namespace sandbox {
namespace {

/// A Monday, so that the weekly rounds run from Monday to Monday.
const DateTime kStart(2026, 1, 5);

}  // namespace

Calendar::Calendar(const Clock& clock) : m_clock(clock) {
    for (const Board board : kBoards) m_running[board] = Current(board).id;
}

TimeSpan Calendar::Length(Board board) {
    switch (board) {
        case Board::Rush: return TimeSpan::FromMinutes(15);
        case Board::BeginnerMasters: return TimeSpan::FromDays(1);
        // A quest season is a week of daily quests.
        case Board::Quest:
        case Board::Masters:
        case Board::WeeklyQuest: return TimeSpan::FromDays(7);
    }
    return TimeSpan::FromDays(1);
}

Round Calendar::Current(Board board) const {
    const TimeSpan since = m_clock.UtcNow() - kStart;
    // Twenty minutes after the start, Rush gives 20 / 15 = 1, plus 1: round 2. A clock before the
    // start is held at round 1.
    return At(board, static_cast<int32_t>(std::max<int64_t>(since.Ticks(), 0) / Length(board).Ticks()) + 1);
}

Round Calendar::At(Board board, int32_t id) const {
    const TimeSpan length = Length(board);
    const DateTime start = kStart + TimeSpan(length.Ticks() * (id - 1));
    return {.id = id, .start = start, .end = start + length};
}

void Calendar::Update() {
    for (const Board board : kBoards) {
        // A reference, so that the loop's count lasts until the next call; several missed rounds
        // are raised oldest first.
        int32_t& running = m_running[board];
        const int32_t now = Current(board).id;
        while (running < now) RoundEnded(board, At(board, running++));
    }
}

}  // namespace sandbox
