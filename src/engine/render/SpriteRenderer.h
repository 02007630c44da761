/*
 * Draws one sprite over its own bounds, with the brush's tint multiplied by the renderer's.
 */
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a sprite with its pivot at the object's position. A negative scale mirrors it.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}, int sortingOrder = 0) : _sprite(std::move(sprite)) {
        SetSortingOrder(sortingOrder);
    }

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) {
        _sprite = std::move(sprite);
        // The new sprite may have another size or pivot, and the bounds follow from both. Tint and
        // greyscale leave them alone, so their setters need no such call.
        InvalidateBounds();
    }
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool IsGreyscale() const { return _isGreyscale; }
    void SetGreyscale(bool greyscale) { _isGreyscale = greyscale; }

    void Draw(DrawList& list, const Brush& brush) override {
        list.AddSprite(_sprite, _sprite.Bounds(), {brush.toWindow, brush.clip, brush.tint * _tint, _isGreyscale});
    }

private:
    // The same rectangle that Draw fills, so the two must change together.
    Rect LocalBounds() const override { return _sprite.Bounds(); }

    Sprite _sprite;
    Color _tint;
    bool _isGreyscale = false;
};

} // namespace Engine
