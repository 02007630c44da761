#pragma once

#include "bake/models/Scope.h"
#include "bake/models/Shapes.h"

namespace Bake::Models {

/// What a statement gave to a primitive.
struct Arguments {
    const Scope& parameters;
    std::span<const Vector3> points;
    int seed;

    float operator[](std::string_view name) const { return As<float>(*parameters.Find(name)); }
};

/// One of the solids that the language itself provides, and that the kit's parts are made of.
struct Primitive {
    std::string_view name;
    std::vector<std::string> parameters; ///< Each `name=default`; `paint` is the material.
    std::size_t leastPoints;
    void (*build)(Shapes& shapes, const Arguments& arguments);
};

const Primitive* FindPrimitive(std::string_view name);

} // namespace Bake::Models
