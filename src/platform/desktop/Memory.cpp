#include "platform/desktop/Memory.h"

#include "platform/Memory.h"

#include <malloc.h>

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
}

} // namespace Platform
