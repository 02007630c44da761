#include "platform/Memory.h"

#include "base/Immortal.h"

#include <cstdlib>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>

// The sanitizer's runtime has it, though this compiler comes without its header.
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);
#endif

namespace Platform {

namespace {

void (*freePagesGiver)() = nullptr;

/// Its blocks come straight from the C library, so that the list of held blocks never holds its own old buffer.
template <class T>
struct DirectAllocator {
    using value_type = T;

    DirectAllocator() = default;
    template <class U>
    explicit DirectAllocator(const DirectAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        if (void* block = std::malloc(count * sizeof(T)))
            return static_cast<T*>(block);
        throw std::bad_alloc();
    }
    void deallocate(T* block, std::size_t /*count*/) { std::free(block); }

    friend bool operator==(DirectAllocator /*a*/, DirectAllocator /*b*/) { return true; }
};

struct Held {
    std::vector<void*, DirectAllocator<void*>> blocks;
    /// Where the oldest block that has not yet gone back lies.
    std::size_t next = 0;
};

Held& TheHeld() {
    // Blocks are freed until the very end of the process.
    static Immortal<Held> held;
    return *held;
}

/// Only the thread that took a hold has its blocks held; the others, a sound thread say, free as always.
thread_local int holds = 0;

void FreeNow(void* block) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(block, __sanitizer_get_allocated_size(block));
#endif
    std::free(block);
}

void* Allocate(std::size_t size) {
    while (true) {
        if (void* block = std::malloc(size == 0 ? 1 : size))
            return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

void* AllocateOrNull(std::size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void Free(void* block) noexcept {
    if (!block)
        return;
    if (holds > 0) {
        try {
            TheHeld().blocks.push_back(block);
            // The sanitizer still reports any use of what has been destroyed.
#if defined(__SANITIZE_ADDRESS__)
            ASAN_POISON_MEMORY_REGION(block, __sanitizer_get_allocated_size(block));
#endif
            return;
        } catch (const std::bad_alloc&) {
            // Without room to note it, the block goes back at once.
        }
    }
    std::free(block);
}

} // namespace

void GiveBackFreePages() {
    if (freePagesGiver)
        freePagesGiver();
}

void SetFreePagesGiver(void (*giver)()) {
    freePagesGiver = giver;
}

FreedBlocksHold::FreedBlocksHold() {
    ++holds;
}

FreedBlocksHold::~FreedBlocksHold() {
    --holds;
}

bool ReleaseHeldBlocks(std::size_t count) {
    Held& held = TheHeld();
    if (held.blocks.empty())
        return false;
    const std::size_t end = count < held.blocks.size() - held.next ? held.next + count : held.blocks.size();
    for (; held.next < end; ++held.next)
        FreeNow(held.blocks[held.next]);
    if (held.next < held.blocks.size())
        return true;
    held.blocks = {};
    held.next = 0;
    GiveBackFreePages();
    return false;
}

std::size_t HeldBlockCount() {
    const Held& held = TheHeld();
    return held.blocks.size() - held.next;
}

} // namespace Platform

// The program's own allocation functions, so that its deletes can be held. Each takes from and gives back to the C
// library, as the standard library's do; those with an alignment of their own are left to the library.

void* operator new(std::size_t size) {
    return Platform::Allocate(size);
}
void* operator new[](std::size_t size) {
    return Platform::Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return Platform::AllocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return Platform::AllocateOrNull(size);
}
void operator delete(void* block) noexcept {
    Platform::Free(block);
}
void operator delete[](void* block) noexcept {
    Platform::Free(block);
}
void operator delete(void* block, std::size_t /*size*/) noexcept {
    Platform::Free(block);
}
void operator delete[](void* block, std::size_t /*size*/) noexcept {
    Platform::Free(block);
}
void operator delete(void* block, const std::nothrow_t& /*tag*/) noexcept {
    Platform::Free(block);
}
void operator delete[](void* block, const std::nothrow_t& /*tag*/) noexcept {
    Platform::Free(block);
}
