#include "engine/device/SystemMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void GiveFreedMemoryBack() {
#if defined(__GLIBC__)
    // A picture of an icon's size and up: its own mapping, given back whole when it is freed.
    constexpr int kOwnMappingFrom = 128 * 1024;
    // What is free at the heap's top beyond this goes back at once; below it a frame's own coming and going, some
    // hundreds of kilobytes, would be given back and faulted in again in every frame.
    constexpr int kMostKeptTop = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, kMostKeptTop);
#endif
}
