#pragma once

#include "bake/core/Image.h"
#include "bake/models/Mesh.h"

namespace Bake::Models {

struct RenderSettings {
    Vector2 footprint{1, 1}; ///< In cells, centred on the model's origin.
    float shadow = 3;        ///< How many units beyond the footprint the ground shadow fades away; 0 for none.
    float floor = 0;         ///< Whatever lies below this height is in the ground and not drawn.
};

/// A rendered model.
struct Picture {
    Image image;    ///< At density 2.
    Vector2 origin; ///< Where the model's origin lies, in art pixels from the top left.
};

/// How far right of and below the origin a point of the model is drawn, in art pixels.
Vector2 ToArtPixels(Vector3 point);

/// Draws a mesh in the game's 2:1 projection and its one light.
Picture Render(const Mesh& mesh, const RenderSettings& settings);

} // namespace Bake::Models
