#pragma once

#include "engine/text/ShapedText.h"

namespace Engine {

/// How the letters of a text are dressed. A clear colour switches its effect off.
struct TextEffects {
    Color outlineColor = Color::Clear;
    float outlineWidth = 0;
    Color shadowColor = Color::Clear;
    /// With y up.
    Vector2 shadowOffset;

    friend bool operator==(const TextEffects&, const TextEffects&) = default;
};

/// Paints whole texts into one picture each, which is then as cheap to draw as any sprite.
namespace TextPainter {

struct Style {
    float size;
    Color color;
    TextEffects effects;
    /// Where shorter lines lie beside the longest: 0 left, 0.5 centre, 1 right.
    float alignment;
};

struct Picture {
    Platform::Bitmap pixels;
    /// The empty pixels that surround the lines, for what reaches beyond them.
    int margin;
};

Picture Paint(const ShapedText& text, std::span<const ShapedText::Line> lines, const Style& style, float pixelsPerUnit);

} // namespace TextPainter
} // namespace Engine
