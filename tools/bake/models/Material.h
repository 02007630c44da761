#pragma once

#include "base/geometry/Vector.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Bake::Models {

/// An index into the table of surface patterns; 0 is plain paint.
using Pattern = std::uint8_t;

/// What a surface is made of: a colour and the pattern that varies it.
struct Material {
    Vector3 color{1, 1, 1}; ///< sRGB, each channel from 0 to 1.
    Pattern pattern = 0;
    bool snowy = false; ///< Snow lies wherever the surface faces up.
};

/// A spot on a surface, as a pattern sees it.
struct SurfacePoint {
    Vector2 uv; ///< In model units; on walls and roofs u runs level and v uphill.
    Vector3 position;
    Vector3 normal;
};

std::optional<Pattern> FindPattern(std::string_view name);

/// The unlit sRGB colour of a material at a spot.
Vector3 Albedo(const Material& material, const SurfacePoint& point);

/// How strongly the sun glints on the material, from 0 to 1.
float Gloss(const Material& material);

/// How much of its colour the material keeps in the dark, from 0 to 1.
float Glow(const Material& material);

} // namespace Bake::Models
