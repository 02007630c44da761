#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

/// How things are put on the window: where, in what colour and within what area.
struct Brush {
    /// From the coordinates of what is drawn to the window's pixels.
    Affine toWindow;
    Platform::PixelRect clip;
    Color tint;
    bool isGreyscale = false;

    float PixelsPerUnit() const { return std::max(toWindow.xAxis.Length(), toWindow.yAxis.Length()); }
    Brush Within(const Affine& local) const { return {toWindow * local, clip, tint, isGreyscale}; }
    Brush Tinted(Color color) const { return {toWindow, clip, tint * color, isGreyscale}; }
};

/// Collects a frame's quads, back to front, and leaves out those that would not be seen.
class DrawList {
public:
    explicit DrawList(Platform::PixelSize size) { _frame.size = size; }

    /// Empties it for another frame of that size, keeping its room: a list of thousands of quads is too large to be
    /// made anew in every frame.
    void Restart(Platform::PixelSize size);

    void SetBackground(Color color) { _frame.background = Platform::ToPixel(color); }
    /// Where the world's origin is drawn on the window; a camera puts it on whole pixels.
    void SetWorldOrigin(Vector2 origin) {
        _frame.worldOrigin = {Math::RoundToInt(origin.x), Math::RoundToInt(origin.y)};
    }
    /// Ends what is drawn of the world: the quads added after this lie on the screen.
    void EndWorld() { _frame.worldQuads = _frame.quads.size(); }
    const Platform::Frame& Frame() const { return _frame; }

    void AddFill(const Rect& target, const Brush& brush);
    /// The texture must live until the frame has been presented.
    void AddTexture(const Texture& texture, const Rect& target, const Brush& brush);
    void AddSprite(const Sprite& sprite, const Rect& target, const Brush& brush);
    /// Stretches `part` of the sprite over `target`.
    void AddSpritePart(const Sprite& sprite, const Rect& part, const Rect& target, const Brush& brush);
    /// Keeps the sprite's border at its size, shrinking it only where it does not fit, and stretches the rest.
    void AddSliced(const Sprite& sprite, const Rect& target, const Brush& brush);

private:
    /// Null when it would not be seen.
    Platform::Quad* AddQuad(const Rect& target, const Brush& brush);

    Platform::Frame _frame;
};

} // namespace Engine
