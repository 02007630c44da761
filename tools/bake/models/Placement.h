#pragma once

#include "bake/models/Expression.h"
#include "bake/models/Mesh.h"

namespace Bake::Models {

/// The words of a statement that say where its piece goes and how many there are: `@x,y,z`, `^turn`, `*scale`,
/// `pitch=`, `roll=`, `row=`, `grid=`, `ring=` and `mirror=`.
class Placement {
public:
    /// Counts are worked out at once, everything else for each copy.
    Placement(const std::vector<std::string>& words, Environment& environment);

    /// The words that are left for the piece itself.
    const std::vector<std::string_view>& Arguments() const { return _arguments; }

    int Copies() const;
    /// Whether the statement asks for copies at all, and so defines `i`.
    bool Repeats() const { return _repeats || _positions.size() > 1; }
    /// The number that `i` has for a copy; mirror images share theirs.
    int Index(int copy) const { return copy / static_cast<int>(_mirrors.size()); }
    Frame FrameOf(int copy, Environment& environment) const;

private:
    bool TakeNamed(std::string_view name, std::string_view value, Environment& environment);

    std::vector<std::string_view> _arguments;
    std::vector<std::string_view> _positions;
    std::string_view _turn, _scale, _pitch, _roll;
    bool _repeats = false;
    int _columns = 1, _rows = 1, _spokes = 1;
    Vector3 _columnStep;
    float _rowStep = 0;
    float _spokeAngle = 0;
    std::vector<Vector3> _mirrors{{1, 1, 1}};
};

} // namespace Bake::Models
