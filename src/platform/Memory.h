#pragma once

#include <cstddef>

namespace Platform {

/// Lets the system have back the pages that freed memory still holds, where the allocator keeps them for later: for
/// after much has been freed at once, such as one island's art and objects before another's. Does nothing until a
/// platform gives the way.
void GiveBackFreePages();
/// How `GiveBackFreePages` does it on this platform; null for not at all.
void SetFreePagesGiver(void (*giver)());

/// Lets the system have back the whole pages within a block that is still in use, whose contents are no longer wanted:
/// they read as anything afterwards, and take memory again only once written. Does nothing until a platform gives the
/// way.
void ForgetPages(void* memory, std::size_t bytes);
/// How `ForgetPages` does it on this platform; null for not at all.
void SetPageForgetter(void (*forgetter)(void*, std::size_t));

/// While one lives, what its thread frees through `delete` stays with the process, to go back to the allocator later
/// through `ReleaseHeldBlocks`. For tearing down so much within one frame, a whole scene, that handing every block back
/// at once would cost that frame as much again as the destruction itself: the destructors all run as before, and only
/// the allocator's share of the work waits. Holds may nest.
///
/// Under AddressSanitizer a held block stays poisoned, so that any use of what was destroyed is still reported.
class FreedBlocksHold {
public:
    FreedBlocksHold();
    FreedBlocksHold(const FreedBlocksHold&) = delete;
    FreedBlocksHold& operator=(const FreedBlocksHold&) = delete;
    ~FreedBlocksHold();
};

/// Hands back the `count` blocks that have been held longest, or all. Tells whether any is still held.
bool ReleaseHeldBlocks(std::size_t count);
std::size_t HeldBlockCount();

} // namespace Platform
