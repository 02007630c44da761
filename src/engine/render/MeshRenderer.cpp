/*
 * Draws each face as the unit square under its own placement, and bounds the mesh by the same
 * squares.
 */
#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {

constexpr Rect UnitSquare{0, 0, 1, 1};

} // namespace

void MeshRenderer::SetFaces(std::vector<Face> faces) {
    _faces = std::move(faces);
    InvalidateBounds();
}

void MeshRenderer::Draw(DrawList& list, const Brush& brush) {
    for (const Face& face : _faces) {
        const Brush faceBrush = brush.Within(face.placement).Tinted(face.tint);
        if (face.texture)
            list.AddTexture(*face.texture, UnitSquare, faceBrush);
        else
            list.AddFill(UnitSquare, faceBrush);
    }
}

Rect MeshRenderer::LocalBounds() const {
    // Starts from a real face, since an empty rectangle might draw the origin into the bounds;
    // uniting that face again changes nothing.
    Rect bounds = _faces.empty() ? Rect() : _faces.front().placement.MapBounds(UnitSquare);
    for (const Face& face : _faces)
        bounds = bounds.Union(face.placement.MapBounds(UnitSquare));
    return bounds;
}

} // namespace Engine
