/*
 * Asks the platform's clock service anew on each call, so no time is cached here.
 */
#include "game/festival/core/DateTimeWrapper.h"

#include "platform/Clocks.h"
#include "platform/Services.h"

namespace KVBFestivalSystem::DateTimeWrapper {

DateTime UtcNow() {
    return Platform::Get<Platform::Clocks>().UtcNow();
}

DateTime Now() {
    return Platform::Get<Platform::Clocks>().LocalNow();
}

} // namespace KVBFestivalSystem::DateTimeWrapper
