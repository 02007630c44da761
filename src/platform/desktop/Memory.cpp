#include "platform/desktop/Memory.h"

#include "platform/Memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace Platform {

void KeepLargeBlocksApart() {
    // The library's default threshold; setting it at all stops the library from raising it.
    constexpr int LargeBlockBytes = 128 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    // A frame's lists come and go at the top of the heap. With the library's default the heap shrinks after every
    // frame and grows again in the next, whose fresh pages the system must then clear: the top keeps this much free.
    constexpr int KeptTopBytes = 1024 * 1024;
    ::mallopt(M_TRIM_THRESHOLD, KeptTopBytes);
    // The library gives back only the top of the heap. What an island frees below the next island's objects stays with
    // the process, and the free room within the heap grows with every island visited, though what is in use does not.
    SetFreePagesGiver([] { ::malloc_trim(0); });
    SetPageForgetter([](void* memory, std::size_t bytes) {
        // Only the pages wholly inside the block: those at its ends may hold its neighbours, or the library's records.
        static const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const auto start = reinterpret_cast<std::uintptr_t>(memory);
        const std::uintptr_t first = (start + pageSize - 1) / pageSize * pageSize;
        const std::uintptr_t last = (start + bytes) / pageSize * pageSize;
        if (last > first)
            ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    });
}

} // namespace Platform
