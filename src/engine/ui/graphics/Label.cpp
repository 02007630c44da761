/*
 * Shapes a string, breaks it into lines that suit the rectangle and paints them into a texture
 * that later frames reuse. Each stage is cached and built on demand: Shaped() feeds FitAt(), Fit()
 * keeps the chosen lines and Paint() keeps the picture. Setters drop the first two caches through
 * Invalidate(), and the next Fit() drops the picture, so Paint() has to go through Fit() before it
 * judges whether the picture still serves.
 */
#include "engine/ui/graphics/Label.h"

#include "base/text/Utf8.h"
#include "engine/Time.h"

namespace Engine::UI {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// While a label grows or shrinks, its picture is stretched by up to this much before it is painted again.
constexpr float MaxStretch = 1.4f;
/// Bounds the picture of a label that is zoomed far beyond the screen.
constexpr float MaxPixelsPerUnit = 8;

} // namespace

void Label::SetText(const std::string& text) {
    if (SetLayoutProperty(_text, text))
        Invalidate();
}

std::string Label::PlainText() const {
    return _style.readsTags ? Utf8::Encode(StyledText::Parse(_text).codePoints) : _text;
}

// Marks no layout as dirty, because hidden text keeps its room; only the colours have to be shaped
// and painted anew.
void Label::SetVisibleLength(std::size_t length) {
    if (std::exchange(_visibleLength, length) != length)
        Invalidate();
}

void Label::SetStyle(const LabelStyle& style) {
    if (SetLayoutProperty(_style, style))
        Invalidate();
}

void Label::SetAlignment(Anchor alignment) {
    LabelStyle style = _style;
    style.alignment = alignment;
    SetStyle(style);
}

Rect Label::TextBounds() const {
    const Rect rect = Transform().LocalRect();
    // The room left over is shared out by the anchor: a text 60 wide, centred in 100, starts 20
    // in. One that is 140 wide starts at -20 and sticks out equally on both sides.
    const Vector2 corner = rect.Min() + (rect.Size() - Fit().size) * PointOf(_style.alignment);
    return Rect::FromMinMax(corner, corner + Fit().size);
}

float Label::CaretPosition(std::size_t index) const {
    return TextBounds().x + Shaped().CaretOffset(Fit().lines.front(), index) * Fit().fontSize;
}

SizeRequest Label::Measure(Axis axis) const {
    // The width is asked for as if nothing had to wrap. The height depends on the rectangle's
    // present width, which must therefore be settled first.
    const Vector2 room(axis == Axis::X ? Unlimited : Transform().Size().x, Unlimited);
    return {.min = 0, .preferred = std::ceil(Along(FitAt(room, _style.fontSize).size, axis))};
}

void Label::Paint(DrawList& list, const Brush& brush) {
    const Rect bounds = TextBounds();
    const auto reach = Platform::PixelRect::Nearest(brush.toWindow.MapBounds(bounds.Expanded(Fit().fontSize)));
    if (_text.empty() || reach.Intersection(brush.clip).IsEmpty())
        return;

    const float scale = std::min(brush.PixelsPerUnit(), MaxPixelsPerUnit);
    // Only a label that was also painted in the last frame, at another scale, counts as animating.
    // A picture painted at 2 pixels per unit then serves up to a scale of 2.8; once the scale
    // holds still, the tight tolerance has it painted sharply again.
    const bool isAnimating = _lastFrame == Time::FrameCount() - 1 && !Math::Approximately(scale, _lastScale);
    _lastScale = scale;
    _lastFrame = Time::FrameCount();
    const float tolerance = isAnimating ? MaxStretch : 1.001f;
    // The alpha is left out of the picture and applied as a tint below, so fading needs no
    // repainting.
    const Color color = GetColor().WithAlpha(1);
    if (_painting.color != color || scale > _painting.pixelsPerUnit * tolerance ||
        _painting.pixelsPerUnit > scale * tolerance) {
        const TextPainter::Style style{Fit().fontSize, color, _style.effects, PointOf(_style.alignment).x};
        TextPainter::Picture picture = TextPainter::Paint(Shaped(), Fit().lines, style, scale);
        _painting = {std::make_shared<Texture>(std::move(picture.pixels)), static_cast<float>(picture.margin) / scale,
                     scale, color};
    }

    // Divides by the scale of the painting, not the present one, so that a reused picture is
    // stretched to the right size.
    const Vector2 size = _painting.texture->Size().ToVector() / _painting.pixelsPerUnit;
    const Rect target{bounds.x - _painting.margin, bounds.YMax() + _painting.margin - size.y, size.x, size.y};
    list.AddTexture(*_painting.texture, target, brush.Tinted(Color::White.WithAlpha(GetColor().a)));
}

const ShapedText& Label::Shaped() const {
    if (!_shaped) {
        StyledText text = _style.readsTags ? StyledText::Parse(_text) : StyledText::Plain(_text);
        // Clearing the colours instead of cutting the text keeps the line breaks where they are
        // while the text is revealed.
        for (std::size_t i = _visibleLength; i < text.colors.size(); ++i)
            text.colors[i] = Color::Clear;
        _shaped.emplace(text, _style.direction);
    }
    return *_shaped;
}

Label::Fitting Label::FitAt(Vector2 room, float fontSize) const {
    // Shaped widths are in multiples of the font size, so one shaping serves every size: 220 units
    // of room at size 22 are 10.
    Fitting fitting{room, fontSize, Shaped().Wrap(_style.wraps ? room.x / fontSize : Unlimited)};
    const float width = std::ranges::max(fitting.lines, {}, &ShapedText::Line::width).width;
    fitting.size = Vector2(width, static_cast<float>(fitting.lines.size()) * ShapedText::LineHeight) * fontSize;
    fitting.overflows = !_text.empty() && (fitting.size.x > room.x + 0.5f || fitting.size.y > room.y + 0.5f ||
                                           std::ranges::any_of(fitting.lines, &ShapedText::Line::splitsWord));
    return fitting;
}

const Label::Fitting& Label::Fit() const {
    const Vector2 room = Transform().Size();
    if (_fitting && _fitting->room == room)
        return *_fitting;
    // The old picture shows the old lines.
    _painting = {};
    _fitting = FitAt(room, _style.fontSize);
    // Goes down by one unit at a time and ends exactly on the minimum: 22, 21, 20.5 for a minimum
    // of 20.5. The text may still overflow there.
    while (_fitting->overflows && _style.minFontSize > 0 && _fitting->fontSize > _style.minFontSize)
        _fitting = FitAt(room, std::max(_fitting->fontSize - 1, _style.minFontSize));
    return *_fitting;
}

void Label::Invalidate() {
    _shaped.reset();
    _fitting.reset();
}

} // namespace Engine::UI
