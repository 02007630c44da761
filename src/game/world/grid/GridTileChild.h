#pragma once

#include "base/Color.h"
#include "engine/render/Renderer.h"

namespace TALMOEngine {

/// A further renderer of a tile, which follows the tile's drawing order, layer and colour.
class GridTileChild final : public Engine::Component {
public:
    GridTileChild(Engine::Renderer& renderer, int sortingOrderOffset)
        : _renderer(renderer), _sortingOrderOffset(sortingOrderOffset) {}

    void UpdateSortingOrder(int sortingOrder) { _renderer->SetSortingOrder(sortingOrder + _sortingOrderOffset); }
    void SetSortingLayerOverride(int layer) { _layerOverride.Set(*_renderer, layer); }
    void ClearSortingLayerOverride() { _layerOverride.Clear(*_renderer); }
    /// These two only affect sprites.
    void SetGreyscale(bool greyscale);
    void SetColor(Color color);

    /// Moves a renderer to other layers, and back to the one that it came from.
    class LayerOverride {
    public:
        void Set(Engine::Renderer& renderer, int layer);
        void Clear(Engine::Renderer& renderer);

    private:
        std::optional<int> _layerBefore;
    };

private:
    Handle<Engine::Renderer> _renderer;
    int _sortingOrderOffset;
    LayerOverride _layerOverride;
};

} // namespace TALMOEngine
