#pragma once

#include "bake/models/Material.h"

#include <string>
#include <string_view>
#include <variant>

namespace Bake::Models {

/// What a word of a model stands for: a number, a material, a quoted text or a point.
using Value = std::variant<float, Material, std::string, Vector3>;

/// Where an expression finds its names and its chance.
class Environment {
public:
    /// Null for an unknown name.
    virtual const Value* Find(std::string_view name) const = 0;
    /// From 0 to 1.
    virtual float NextRandom() = 0;

protected:
    ~Environment() = default;
};

/// Works out one word, such as `W/2+1`, `red*.8:tile` or `0,D/2,3`. Throws `FormatError`.
Value Evaluate(std::string_view word, Environment& environment);

/// The value as the kind that is needed. Throws `FormatError` for any other.
template <class T>
const T& As(const Value& value);

} // namespace Bake::Models
