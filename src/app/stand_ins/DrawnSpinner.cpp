/*
 * Shows a spinning wheel on a screen of its own, and takes it away again.
 */
#include "app/stand_ins/DrawnSpinner.h"

#include "app/stand_ins/SystemScreen.h"
#include "engine/scene/Runtime.h"
#include "game/interface/kit/Kit.h"

namespace App {

void DrawnSpinner::SetShown(bool shown) {
    using namespace Kit;
    // Calls are not counted: after two to show, one to hide is enough. While the game quits,
    // nothing is created or destroyed.
    if (shown == static_cast<bool>(_screen) || Engine::Runtime::Get().IsQuitting())
        return;
    if (!shown)
        return std::exchange(_screen, nullptr)->Destroy();

    Handle<Tweening::Tweener> opening;
    const Node wheel = Icon("ui/spinner", 88).With([](Engine::Object& object) { Motions::Spin(object, 1); });
    _screen = ShowSystemScreen("Spinner", Modal(wheel).As(&opening));
    opening->Play();
}

} // namespace App
