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
    // Blending a whole screen of nothing is not free.
    std::vector<Engine::MeshRenderer::Face> faces;
    if (std::ranges::any_of(_colors, [](Color color) { return color.a > 0; })) {
        // The texture's top row is v = 0, so its bottom left corner is the grid's left one.
        const Vector2 left = _grid->GetPositionForGridIndex({0, size.v});
        faces.push_back(
            {std::make_shared<Engine::Texture>(_isSmooth ? Softened() : Texels(), Platform::Filter::Nearest),
             {_grid->GetPositionForGridIndex({size.u, 0}), -left, left}});
    }
    _renderer->SetFaces(std::move(faces));
}

Platform::Bitmap GridOverlay::Texels() const {
    Platform::Bitmap texels({_grid->Size().u, _grid->Size().v});
    std::ranges::transform(_colors, texels.Pixels().begin(), Platform::ToPixel);
    return texels;
}

Platform::Bitmap GridOverlay::Softened() const {
    // Sampling a cell's neighbours for every pixel on the screen costs several milliseconds a frame, so the blend is
    // made once, into texels small enough that their steps do not show.
    constexpr int Fineness = 6;
    const GridSize size = _grid->Size();
    const auto premultiplied = [&](int u, int v) {
        const Color color =
            _colors[static_cast<std::size_t>(std::clamp(v, 0, size.v - 1) * size.u + std::clamp(u, 0, size.u - 1))];
        return Color{color.r * color.a, color.g * color.a, color.b * color.a, color.a};
    };
    Platform::Bitmap texels({size.u * Fineness, size.v * Fineness});
    Platform::Pixel* pixel = texels.Pixels().data();
    for (int row = 0; row < size.v * Fineness; ++row) {
        const float y = (static_cast<float>(row) + 0.5f) / Fineness - 0.5f;
        const int v = static_cast<int>(std::floor(y));
        const float down = y - static_cast<float>(v);
        for (int column = 0; column < size.u * Fineness; ++column, ++pixel) {
            const float x = (static_cast<float>(column) + 0.5f) / Fineness - 0.5f;
            const int u = static_cast<int>(std::floor(x));
            const float across = x - static_cast<float>(u);
            const Color top = premultiplied(u, v) * (1 - across) + premultiplied(u + 1, v) * across;
            const Color bottom = premultiplied(u, v + 1) * (1 - across) + premultiplied(u + 1, v + 1) * across;
            const Color blend = top * (1 - down) + bottom * down;
            *pixel =
                blend.a > 0 ? Platform::ToPixel({blend.r / blend.a, blend.g / blend.a, blend.b / blend.a, blend.a}) : 0;
        }
    }
    return texels;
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
