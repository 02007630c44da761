#include "platform/desktop/Memory.h"

#include <malloc.h>

namespace Platform {

void KeepLargeBlocksApart() {
    // The library's default threshold; setting it at all stops the library from raising it.
    constexpr int LargeBlockBytes = 128 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
}

} // namespace Platform
