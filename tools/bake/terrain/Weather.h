#pragma once

#include "bake/core/Job.h"

namespace Bake::Terrain {

/// Adds the clouds and the whitecaps, which all islands share.
void PaintWeather(Output& output);

} // namespace Bake::Terrain
