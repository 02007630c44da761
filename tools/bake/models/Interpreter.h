#pragma once

#include "bake/models/Kit.h"
#include "bake/models/Mesh.h"

namespace Bake::Models {

/// Carries out a model's statements. `footprint` is in cells and becomes the variables `LotW` and `LotD`, in units;
/// `frame` becomes `Frame`; `seed` decides everything that is left to chance. Throws `ModelError`.
Mesh BuildMesh(const Script& model, const Kit& kit, Vector2 footprint, int frame, int seed);

} // namespace Bake::Models
