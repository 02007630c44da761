#pragma once

#include "game/city/chests/Chest.h"

/// Gives an object, which stands on a cell's bottom corner, the looks and motions of a chest and the means to tap it.
Chest::Parts AddChestParts(Engine::Object& object, Engine::Renderer& rendererOrderToCopy);
