#pragma once

#include "engine/text/TextPainter.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine::UI {

/// Everything about how a label sets its text but the colour.
struct LabelStyle {
    float fontSize = 22;
    /// When above zero, a text that does not fit shrinks, down to this size.
    float minFontSize = 0;
    Anchor alignment = Anchor::MiddleCenter;
    bool wraps = true;
    /// Off for what the player has typed.
    bool readsTags = true;
    TextDirection direction = TextDirection::Automatic;
    TextEffects effects;

    friend bool operator==(const LabelStyle&, const LabelStyle&) = default;
};

/// Shows a text in any script, given in reading order. It is painted at the size at which it is seen, so it stays
/// sharp.
class Label : public Graphic, public ILayoutElement {
public:
    explicit Label(std::string text = {}, const LabelStyle& style = {}, Color color = {})
        : Graphic(color, false), _text(std::move(text)), _style(style) {}

    const std::string& Text() const { return _text; }
    virtual void SetText(const std::string& text);
    /// The text as it reads, without tags.
    std::string PlainText() const;

    /// Hides what follows that many code points of the plain text, and keeps its room.
    void SetVisibleLength(std::size_t length);

    const LabelStyle& Style() const { return _style; }
    void SetStyle(const LabelStyle& style);
    Anchor Alignment() const { return _style.alignment; }
    void SetAlignment(Anchor alignment);

    /// The size at which the text is set, after any shrinking.
    float FittedFontSize() const { return Fit().fontSize; }
    /// Whether the text reaches beyond the rectangle, or has to break a word to stay within it.
    bool Overflows() const { return Fit().overflows; }
    /// Where the text lies, in the object's coordinates.
    Rect TextBounds() const;
    /// The x of a caret before the code point at `index` of the first line.
    float CaretPosition(std::size_t index) const;

    SizeRequest Measure(Axis axis) const override;
    void Paint(DrawList& list, const Brush& brush) override;

private:
    /// The text broken into lines for a rectangle of some size.
    struct Fitting {
        Vector2 room;
        float fontSize;
        std::vector<ShapedText::Line> lines;
        Vector2 size;
        bool overflows;
    };

    struct Painting {
        TexturePtr texture;
        float margin = 0;
        float pixelsPerUnit = 0;
        Color color;
    };

    const ShapedText& Shaped() const;
    Fitting FitAt(Vector2 room, float fontSize) const;
    const Fitting& Fit() const;
    void Invalidate();

    std::string _text;
    LabelStyle _style;
    std::size_t _visibleLength = std::string::npos;
    mutable std::optional<ShapedText> _shaped;
    mutable std::optional<Fitting> _fitting;
    mutable Painting _painting;
    float _lastScale = 0;
    std::int64_t _lastFrame = 0;
};

} // namespace Engine::UI
