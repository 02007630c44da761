#pragma once

#include "engine/scene/Object.h"

/// Furnishes an object with the world map and its `WorldMapController`. It is drawn under the HUD.
void AddWorldMap(Engine::Object& object);
