#pragma once

namespace Platform {

/// Lets the system have back the pages that freed memory still holds, where the allocator keeps them for later: for
/// after much has been freed at once, such as one island's art and objects before another's. Does nothing until a
/// platform gives the way.
void GiveBackFreePages();
/// How `GiveBackFreePages` does it on this platform; null for not at all.
void SetFreePagesGiver(void (*giver)());

} // namespace Platform
