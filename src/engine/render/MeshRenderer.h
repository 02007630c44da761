#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh of textured parallelograms as one object, such as a picture of the grid laid flat on the ground.
class MeshRenderer final : public Renderer {
public:
    struct Face {
        /// Null for a plain colour.
        TexturePtr texture;
        /// Takes the unit square, with the texture's bottom left corner at zero, to the object's coordinates.
        Affine placement;
        Color tint;
    };

    explicit MeshRenderer(std::vector<Face> faces = {}) : _faces(std::move(faces)) {}

    const std::vector<Face>& Faces() const { return _faces; }
    void SetFaces(std::vector<Face> faces);

    void Draw(DrawList& list, const Brush& brush) override;

private:
    Rect LocalBounds() const override;

    std::vector<Face> _faces;
};

} // namespace Engine
