#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "base/time/DateTime.h"

namespace sandbox {

/// One place at a room's table.
struct Seat {
    int64_t pid = 0;
    /// A scripted opponent plays by the sandbox's own schedule: it has no account and no session.
    bool scripted = false;
};

/// Two players who play together, such as in a battle. What a request of one does to both is kept or undone as one.
struct Room {
    int32_t id = 0;
    std::array<Seat, 2> seats;
    DateTime opened;

    /// The seat across from the player's.
    const Seat& Across(int64_t pid) const { return seats[0].pid == pid ? seats[1] : seats[0]; }
};

/// The rooms that are open. They last as long as the sandbox, or until they are closed.
class Rooms {
public:
    /// Null when either player sits in a room already.
    Room* Open(Seat first, Seat second, DateTime now);
    /// The room where the player sits, if any.
    Room* Of(int64_t pid);
    Room* Find(int32_t id);
    void Close(int32_t id) { m_rooms.erase(id); }

private:
    std::map<int32_t, Room> m_rooms;
    int32_t m_lastID = 0;
};

}  // namespace sandbox
