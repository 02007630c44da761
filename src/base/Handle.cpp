#include "base/Handle.h"

#include "base/Errors.h"
#include "base/Immortal.h"

#include <vector>

namespace {

/// A slot's generation is that of its present occupant, or of its next one while it is free.
struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
    static Immortal<Slots> slots;
    return *slots;
}

} // namespace

bool ObjectId::IsAlive() const {
    return generation != 0 && TheSlots().generations[slot] == generation;
}

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    _id = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

void Tracked::Retire() {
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
