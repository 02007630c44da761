#pragma once

#include "game/interface/kit/Node.h"

namespace App {

/// Readies the screens that stand in for a phone's own, before the game makes anything that reads the back key: as on
/// a phone, the back key then goes to the topmost such screen while one shows, and never to the game under it.
void PrepareSystemScreens();

/// Puts `content` where a phone would put a screen of its own: over all of the game, and through scene switches.
/// Destroying the result takes it away.
Engine::Object& ShowSystemScreen(std::string name, const Kit::Node& content, Action onBack = {});

} // namespace App
