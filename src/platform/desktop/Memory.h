#pragma once

namespace Platform {

/// Has every large block, such as a decoded atlas page, come from the system and go back to it when freed.
///
/// By default the C library starts to put such blocks among the small ones once a few have been freed, and then the
/// pages of one island's art, freed to make room for the next island's, leave holes that the process keeps: memory
/// grows with every island visited. It also keeps a little room free at the top of the heap, for what every frame
/// allocates and frees, and has `GiveBackFreePages` return the free pages within the heap. A process calls this once,
/// before it loads any art.
void KeepLargeBlocksApart();

} // namespace Platform
