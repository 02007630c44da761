/*
 * Passes greyscale and tint on to the renderer when that is a sprite, and remembers the sorting
 * layer a renderer had before its first override, so that clearing puts it back.
 */
#include "game/world/grid/GridTileChild.h"

#include "engine/render/SpriteRenderer.h"

namespace TALMOEngine {

void GridTileChild::SetGreyscale(bool greyscale) {
    if (const auto sprite = _renderer.As<Engine::SpriteRenderer>())
        sprite->SetGreyscale(greyscale);
}

void GridTileChild::SetColor(Color color) {
    if (const auto sprite = _renderer.As<Engine::SpriteRenderer>())
        sprite->SetTint(color);
}

void GridTileChild::LayerOverride::Set(Engine::Renderer& renderer, int layer) {
    // Overrides do not stack: over an original layer 2, setting 5 and then 7 still keeps 2 for
    // Clear.
    _layerBefore = _layerBefore.value_or(renderer.SortingLayer());
    renderer.SetSortingLayer(layer);
}

void GridTileChild::LayerOverride::Clear(Engine::Renderer& renderer) {
    if (_layerBefore)
        renderer.SetSortingLayer(*std::exchange(_layerBefore, std::nullopt));
}

} // namespace TALMOEngine
