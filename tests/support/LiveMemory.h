#pragma once

#include <cstddef>

/// Counts the bytes that `operator new` has handed out and not taken back. One file of a program defines
/// `COUNT_LIVE_MEMORY` before it includes this, which replaces the program's `operator new` and `delete`.
namespace LiveMemory {

size_t Now();
/// The most that was live at once since the last `ResetPeak`.
size_t Peak();
void ResetPeak();

}  // namespace LiveMemory

#ifdef COUNT_LIVE_MEMORY

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace LiveMemory {
namespace {
std::atomic<size_t> live{0};
std::atomic<size_t> peak{0};

void* Take(size_t size) {
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) throw std::bad_alloc();
    const size_t now = live += malloc_usable_size(memory);
    for (size_t high = peak; now > high && !peak.compare_exchange_weak(high, now);) {
    }
    return memory;
}

void Give(void* memory) {
    if (!memory) return;
    live -= malloc_usable_size(memory);
    std::free(memory);
}
}  // namespace

size_t Now() { return live; }
size_t Peak() { return peak; }
void ResetPeak() { peak = live.load(); }

}  // namespace LiveMemory

// Every form that takes plain memory, so that each piece is given back by the same hand that took it.
void* operator new(size_t size) { return LiveMemory::Take(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return LiveMemory::Take(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& nothrow) noexcept { return operator new(size, nothrow); }
void* operator new[](size_t size) { return LiveMemory::Take(size); }
void operator delete(void* memory) noexcept { LiveMemory::Give(memory); }
void operator delete[](void* memory) noexcept { LiveMemory::Give(memory); }
void operator delete(void* memory, size_t) noexcept { LiveMemory::Give(memory); }
void operator delete[](void* memory, size_t) noexcept { LiveMemory::Give(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { LiveMemory::Give(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { LiveMemory::Give(memory); }

#endif
