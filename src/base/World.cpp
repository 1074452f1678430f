/*
 * Keeps one current world for each thread. A new world or visit remembers the one before it and
 * puts it back when it ends, so they must end in reverse order.
 */
#include "base/World.h"

#include <atomic>
#include <stdexcept>
#include <utility>

#include "base/WorldVisit.h"
#include "base/text/TypeName.h"

namespace {
thread_local World* currentWorld = nullptr;
}

World::World() : m_previous(std::exchange(currentWorld, this)) {}

World::~World() {
    Closing();
    while (!m_entries.empty()) {
        const Entry last = std::move(m_entries.back());
        m_entries.pop_back();
        // The slot is emptied before `last` lets go of the service, so `Find` no longer gives it
        // while its destructor runs.
        if (m_slots[last.slot] == last.service.get()) m_slots[last.slot] = nullptr;
    }
    currentWorld = m_previous;
}

WorldVisit::WorldVisit(World* world) : m_previous(currentWorld) {
    if (world) currentWorld = world;
}

WorldVisit::~WorldVisit() { currentWorld = m_previous; }

World& World::Current() {
    if (!currentWorld) throw std::logic_error("There is no world on this thread");
    return *currentWorld;
}

World* World::CurrentOrNone() { return currentWorld; }

size_t World::NewSlot() {
    static std::atomic<size_t> count = 0;
    return count++;
}

void World::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("The world was given no " + TypeName(type));
}

void* World::Insert(size_t slot, std::shared_ptr<void> service) {
    if (slot >= m_slots.size()) m_slots.resize(slot + 1);
    m_slots[slot] = service.get();
    // A second service for the same slot takes over lookups, while the earlier one stays owned
    // until the world ends.
    m_entries.push_back({slot, std::move(service)});
    return m_slots[slot];
}
