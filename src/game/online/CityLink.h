#pragma once

#include "platform/Http.h"

/// All that the game server's client reads from the city, or does to it.
namespace CityLink {

/// The lifetime statistics and the cranes, in the order in which a pull sends them.
void AddStatistics(Platform::HttpFields& form);
/// The level and the balance, which end the common fields of every request.
void AddProgress(Platform::HttpFields& form);
/// Gives the player as many cranes as they are short of `count`.
void RaiseCranesTo(int count);

} // namespace CityLink
