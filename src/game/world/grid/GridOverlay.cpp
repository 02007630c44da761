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
    constexpr int Fineness = 8;
    const GridSize size = _grid->Size();
    // Blending premultiplied keeps a tint from darkening towards a cell with none.
    std::vector<Color> premultiplied(_colors.size());
    std::ranges::transform(_colors, premultiplied.begin(), [](Color color) {
        return Color{color.r * color.a, color.g * color.a, color.b * color.a, color.a};
    });
    // A tent over the cells and their neighbours first, so that the edge of owned land fades over a few cells rather
    // than one.
    const auto tent = [&](const std::vector<Color>& from, int stepU, int stepV) {
        std::vector<Color> to(from.size());
        for (int v = 0; v < size.v; ++v)
            for (int u = 0; u < size.u; ++u) {
                const auto at = [&](int du, int dv) {
                    const int cu = std::clamp(u + du, 0, size.u - 1);
                    const int cv = std::clamp(v + dv, 0, size.v - 1);
                    return from[static_cast<std::size_t>(cv * size.u + cu)];
                };
                to[static_cast<std::size_t>(v * size.u + u)] =
                    at(0, 0) * 0.5f + at(stepU, stepV) * 0.25f + at(-stepU, -stepV) * 0.25f;
            }
        return to;
    };
    premultiplied = tent(tent(premultiplied, 1, 0), 0, 1);

    // Where each texel lies between the middles of two cells, along one side.
    struct Between {
        int first;
        int second;
        float share;
    };
    const auto between = [](int texels, int cells) {
        std::vector<Between> spots(static_cast<std::size_t>(texels));
        for (int texel = 0; texel < texels; ++texel) {
            const float position = (static_cast<float>(texel) + 0.5f) / Fineness - 0.5f;
            const int first = static_cast<int>(std::floor(position));
            spots[static_cast<std::size_t>(texel)] = {std::clamp(first, 0, cells - 1),
                                                      std::clamp(first + 1, 0, cells - 1),
                                                      position - static_cast<float>(first)};
        }
        return spots;
    };
    const std::vector<Between> columns = between(size.u * Fineness, size.u);
    const std::vector<Between> rows = between(size.v * Fineness, size.v);

    Platform::Bitmap texels({size.u * Fineness, size.v * Fineness});
    Platform::Pixel* pixel = texels.Pixels().data();
    for (const Between& row : rows) {
        const Color* upper = &premultiplied[static_cast<std::size_t>(row.first * size.u)];
        const Color* lower = &premultiplied[static_cast<std::size_t>(row.second * size.u)];
        for (const Between& column : columns) {
            const Color top = upper[column.first] * (1 - column.share) + upper[column.second] * column.share;
            const Color bottom = lower[column.first] * (1 - column.share) + lower[column.second] * column.share;
            const Color blend = top * (1 - row.share) + bottom * row.share;
            *pixel++ =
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
