#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine::UI {

/// Shows a sprite in its rectangle, or plain colour without one. A sprite that has a border is sliced.
class Image : public Graphic, public ILayoutElement {
public:
    /// How a partly filled image is cut. `Clockwise` starts at the top.
    enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

    explicit Image(Sprite sprite = {}, Color color = {}) : Graphic(color), _sprite(std::move(sprite)) {}
    explicit Image(Color color) : Graphic(color) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { SetLayoutProperty(_sprite, sprite); }
    /// Fits the sprite into the middle of the rectangle instead of stretching it. Without a sprite such an image shows
    /// nothing.
    void SetPreservesAspect(bool preserves) { _preservesAspect = preserves; }
    bool IsGreyscale() const { return _isGreyscale; }
    void SetGreyscale(bool greyscale) { _isGreyscale = greyscale; }

    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Math::Clamp01(amount); }

    SizeRequest Measure(Axis axis) const override;
    void Paint(DrawList& list, const Brush& brush) override;

private:
    /// The sprite with all but a sector cut away, kept until the sector changes.
    struct Sector {
        Sprite whole;
        const Sprite::Version* version = nullptr;
        int degrees = 0;
        Sprite cut;
    };

    Rect Target() const;
    Rect FilledPart(Rect target) const;
    const Sprite& CutSector(float pixelsPerUnit);

    Sprite _sprite;
    bool _preservesAspect = false;
    bool _isGreyscale = false;
    FillMethod _fillMethod = FillMethod::FromLeft;
    float _fillAmount = 1;
    Sector _sector;
};

} // namespace Engine::UI
