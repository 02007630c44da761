#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "game/world/grid/GridIndex.h"
#include "platform/canvas/Bitmap.h"

namespace Engine {
class MeshRenderer;
}

namespace TALMOEngine {

class IsometricGrid;

/// Shows the tints of a grid's cells on a single quad, each cell sharp or softened into its neighbours. However many
/// change, it is redone once a frame.
class GridOverlay final : public Engine::Component {
public:
    static constexpr Color TransparentColor = Color::Clear;

    explicit GridOverlay(Handle<IsometricGrid> grid) : _grid(grid) {}

    Color GetColor(GridIndex index);
    void SetColor(GridIndex index, Color color);
    /// Whether the tints run into each other, or each fills its own cell to the edge.
    void SetSmooth(bool isSmooth);
    bool IsSmooth() const { return _isSmooth; }

private:
    void OnCreate() override { InitializeColors(); }
    void OnStart() override;
    void OnLateUpdate() override;

    bool InitializeColors();
    Platform::Bitmap Texels() const;
    /// The tints run into each other over half a cell.
    Platform::Bitmap Softened() const;
    Color& ColorAt(GridIndex index);

    Handle<IsometricGrid> _grid;
    Handle<Engine::MeshRenderer> _renderer;
    /// Row by row.
    std::vector<Color> _colors;
    bool _colorsChanged = false;
    bool _isSmooth = false;
};

} // namespace TALMOEngine
