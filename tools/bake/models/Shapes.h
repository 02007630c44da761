#pragma once

#include "bake/models/Mesh.h"

#include <span>

namespace Bake::Models {

/// Adds the basic solids to a mesh, in one frame and of one material. All stand on the frame's origin unless said
/// otherwise.
class Shapes {
public:
    Shapes(Mesh& mesh, const Frame& frame, const Material& material)
        : _mesh(mesh), _frame(frame), _material(material) {}

    /// `top` is the size of the upper face, `rounding` the radius of the upright edges, `bevel` that of the upper ones.
    void Box(Vector3 size, Vector2 top, float rounding, float bevel);

    /// Sweeps a profile of (radius, height) points about the upright axis, through an arc centred on the front.
    /// With 0 sides it is round.
    void Lathe(std::span<const Vector2> profile, int sides, float arc);

    /// A sphere about the origin, dented by `lumps` of its radius; faceted, it is a boulder.
    void Ball(float radius, float lumps, bool faceted, int seed);

    /// A flat outline, which may be concave, swept along `depth`.
    void Extrude(std::span<const Vector3> outline, Vector3 depth);

    /// A round bar through the points, tapering from the first radius to the last.
    void Rod(std::span<const Vector3> points, float firstRadius, float lastRadius);

    /// The normal of a flat outline, on its upper side.
    static Vector3 Facing(std::span<const Vector3> outline);

private:
    void Add(const Vertex& a, const Vertex& b, const Vertex& c);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddFace(std::span<const Vector3> outline);

    Mesh& _mesh;
    Frame _frame;
    Material _material;
};

} // namespace Bake::Models
