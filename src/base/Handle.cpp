/*
 * Hands out and retires the slots by which handles tell whether their target still lives.
 */
#include "base/Handle.h"

#include "base/Errors.h"

using Detail::Slots;
using Detail::TheSlots;

Tracked::Tracked() {
    Slots& slots = TheSlots();
    // New slots start at generation 1, because 0 means never set.
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    _id = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

void Tracked::Retire() {
    // The destructor calls this again after an early retirement, which must not free the slot
    // twice.
    if (!_id.IsAlive())
        return;
    // A slot that has used up its generations is left empty for good.
    if (++TheSlots().generations[_id.slot] != 0)
        TheSlots().free.push_back(_id.slot);
}

void Detail::ThrowEmptyHandle(bool wasSet) {
    throw NullReferenceError(wasSet ? "The object has been destroyed but is still being used."
                                    : "A handle was used that has never been set.");
}
