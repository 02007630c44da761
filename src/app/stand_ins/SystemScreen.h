#pragma once

#include "game/interface/kit/Node.h"

namespace App {

/// Puts `content` where a phone would put a screen of its own: over all of the game, and through scene switches.
/// Destroying the result takes it away.
Engine::Object& ShowSystemScreen(std::string name, const Kit::Node& content, Action onBack = {});

} // namespace App
