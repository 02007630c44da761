#pragma once

#include "bake/models/Kit.h"
#include "bake/models/Mesh.h"

namespace Bake::Models {

/// Which of a model's pictures to build: the variables `Frame` and `Look`.
struct Variant {
    int frame = 0;
    /// A building's looks grow grander with its level; 0 is the model as written.
    int look = 0;
};

/// Carries out a model's statements. `footprint` is in cells and becomes the variables `LotW` and `LotD`, in units;
/// `seed` decides everything that is left to chance. Throws `ModelError`.
Mesh BuildMesh(const Script& model, const Kit& kit, Vector2 footprint, Variant variant, int seed);

} // namespace Bake::Models
