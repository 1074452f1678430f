/*
 * Seats two players in numbered rooms and finds a room by its id or by a seated player, passing
 * over scripted seats.
 */
#include "sandbox/game/realm/Rooms.h"

namespace sandbox {

Room* Rooms::Open(Seat first, Seat second, DateTime now) {
    // Scripted seats are not checked, so one scripted pid may sit in several rooms, while a player
    // holds one at a time.
    const auto seated = [this](const Seat& seat) { return !seat.scripted && Of(seat.pid); };
    if (first.pid == second.pid || seated(first) || seated(second)) return nullptr;
    const int32_t id = ++m_lastID;
    return &(m_rooms[id] = Room{.id = id, .seats = {first, second}, .opened = now});
}

Room* Rooms::Of(int64_t pid) {
    for (auto& [id, room] : m_rooms) {
        for (const Seat& seat : room.seats) {
            if (seat.pid == pid && !seat.scripted) return &room;
        }
    }
    return nullptr;
}

Room* Rooms::Find(int32_t id) {
    const auto found = m_rooms.find(id);
    return found == m_rooms.end() ? nullptr : &found->second;
}

}  // namespace sandbox
