#include "platform/Memory.h"

namespace Platform {

namespace {

void (*freePagesGiver)() = nullptr;

} // namespace

void GiveBackFreePages() {
    if (freePagesGiver)
        freePagesGiver();
}

void SetFreePagesGiver(void (*giver)()) {
    freePagesGiver = giver;
}

} // namespace Platform
