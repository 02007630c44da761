/*
 * Finds a page's address in the platform settings by the link's name; an empty one counts as no
 * address.
 */
#include "game/shell/Links.h"

#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/Window.h"

namespace Links {

bool HasAddress(std::string_view link) {
    return !Platform::Get<Platform::Settings>()[link].empty();
}

void Open(std::string_view link) {
    Platform::Get<Platform::Window>().OpenAddress(Platform::Get<Platform::Settings>()[link]);
}

} // namespace Links
