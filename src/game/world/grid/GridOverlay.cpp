#include "game/world/grid/GridOverlay.h"

#include "engine/render/MeshRenderer.h"
#include "game/world/SortingLayer.h"
#include "game/world/grid/IsometricGrid.h"

namespace TALMOEngine {

Color GridOverlay::GetColor(GridIndex index) {
    return InitializeColors() ? ColorAt(index) : TransparentColor;
}

void GridOverlay::SetColor(GridIndex index, Color color) {
    if (!InitializeColors())
        return;
    ColorAt(index) = color;
    _colorsChanged = true;
}

void GridOverlay::SetSmooth(bool isSmooth) {
    _colorsChanged |= std::exchange(_isSmooth, isSmooth) != isSmooth;
}

void GridOverlay::OnStart() {
    if (!_grid)
        return;
    _renderer = Owner().AddChild("Overlay").Add<Engine::MeshRenderer>();
    _renderer->SetSortingLayer(SortingLayer::GridOverlay);
}

void GridOverlay::OnLateUpdate() {
    if (!_renderer || !std::exchange(_colorsChanged, false))
        return;
    const GridSize size = _grid->Size();
    Platform::Bitmap texels({size.u, size.v});
    std::ranges::transform(_colors, texels.Pixels().begin(), Platform::ToPixel);

    // Blending a whole screen of nothing is not free.
    std::vector<Engine::MeshRenderer::Face> faces;
    if (std::ranges::any_of(texels.Pixels(), [](Platform::Pixel texel) { return texel != 0; })) {
        // The texture's top row is v = 0, so its bottom left corner is the grid's left one.
        const Vector2 left = _grid->GetPositionForGridIndex({0, size.v});
        faces.push_back({std::make_shared<Engine::Texture>(std::move(texels), _isSmooth ? Platform::Filter::Smooth
                                                                                        : Platform::Filter::Nearest),
                         {_grid->GetPositionForGridIndex({size.u, 0}), -left, left}});
    }
    _renderer->SetFaces(std::move(faces));
}

bool GridOverlay::InitializeColors() {
    if (!_grid) {
        Log::Error("GridOverlay could not find an attached Grid.");
        return false;
    }
    _colors.resize(static_cast<std::size_t>(_grid->Size().u * _grid->Size().v), TransparentColor);
    return true;
}

Color& GridOverlay::ColorAt(GridIndex index) {
    return _colors.at(static_cast<std::size_t>(index.v * _grid->Size().u + index.u));
}

} // namespace TALMOEngine
