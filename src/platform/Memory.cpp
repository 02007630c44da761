#include "platform/Memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>

// The sanitizer's runtime has it, though this compiler comes without its header.
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);
#endif

namespace Platform {

namespace {

void (*freePagesGiver)() = nullptr;

/// The held blocks, oldest first. Each keeps the address of the next in its first bytes, so that holding a hundred
/// thousand of them takes no memory of its own.
struct Held {
    void* first = nullptr;
    void* last = nullptr;
    std::size_t count = 0;
};

Held held;

/// Only the thread that took a hold has its blocks held; the others, a sound thread say, free as always.
thread_local int holds = 0;

void* NextOf(const void* block) {
    void* next = nullptr;
    std::memcpy(static_cast<void*>(&next), block, sizeof next);
    return next;
}

void SetNext(void* block, void* next) {
    std::memcpy(block, static_cast<const void*>(&next), sizeof next);
}

/// The sanitizer reports any use of a held block, since it was destroyed.
void Poison(void* block, bool poisoned) {
#if defined(__SANITIZE_ADDRESS__)
    if (poisoned)
        ASAN_POISON_MEMORY_REGION(block, __sanitizer_get_allocated_size(block));
    else
        ASAN_UNPOISON_MEMORY_REGION(block, __sanitizer_get_allocated_size(block));
#else
    static_cast<void>(block);
    static_cast<void>(poisoned);
#endif
}

void* Allocate(std::size_t size) {
    // Every block has room for the link that holding it takes.
    size = std::max(size, sizeof(void*));
    while (true) {
        if (void* block = std::malloc(size))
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
    if (holds == 0) {
        std::free(block);
        return;
    }
    SetNext(block, nullptr);
    Poison(block, true);
    if (held.last) {
        Poison(held.last, false);
        SetNext(held.last, block);
        Poison(held.last, true);
    } else {
        held.first = block;
    }
    held.last = block;
    ++held.count;
}

} // namespace

void GiveBackFreePages() {
    if (freePagesGiver)
        freePagesGiver();
}

void SetFreePagesGiver(void (*giver)()) {
    freePagesGiver = giver;
}

namespace {

void (*pageForgetter)(void*, std::size_t) = nullptr;

} // namespace

void ForgetPages(void* memory, std::size_t bytes) {
    if (pageForgetter)
        pageForgetter(memory, bytes);
}

void SetPageForgetter(void (*forgetter)(void*, std::size_t)) {
    pageForgetter = forgetter;
}

FreedBlocksHold::FreedBlocksHold() {
    ++holds;
}

FreedBlocksHold::~FreedBlocksHold() {
    --holds;
}

bool ReleaseHeldBlocks(std::size_t count) {
    for (; held.first && count > 0; --count, --held.count) {
        void* block = held.first;
        Poison(block, false);
        held.first = NextOf(block);
        std::free(block);
    }
    if (!held.first)
        held.last = nullptr;
    return held.first != nullptr;
}

std::size_t HeldBlockCount() {
    return held.count;
}

namespace {

/// What is still held when the process ends, from the last frames before it, goes back then, so that a leak checker
/// does not take it for lost.
struct ReleasedAtExit {
    ReleasedAtExit() = default;
    ReleasedAtExit(const ReleasedAtExit&) = delete;
    ReleasedAtExit& operator=(const ReleasedAtExit&) = delete;
    ~ReleasedAtExit() { ReleaseHeldBlocks(std::numeric_limits<std::size_t>::max()); }
};

const ReleasedAtExit releasedAtExit;

} // namespace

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
