#pragma once

#include "bake/core/Job.h"

namespace Bake::Terrain {

/// Adds the clouds, the whitecaps and the mist, which all islands share.
void PaintWeather(Output& output);

} // namespace Bake::Terrain
