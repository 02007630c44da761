#pragma once

#include "engine/Screen.h"
#include "engine/ui/Element.h"

namespace KVB {

/// Fits its object, a child of a screen canvas, to the part of the screen that is safe to use.
class SafeAreaRect final : public Engine::UI::Element {
public:
    /// These two are fractions of the screen.
    Vector2 SafeAreaPosition() const { return Transform().AnchorMin(); }
    Vector2 SafeAreaSize() const { return Transform().AnchorMax() - Transform().AnchorMin(); }

private:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override {
        const Vector2 screen = Engine::Screen::Size();
        const bool isLandscape = screen.x >= screen.y;
        if (std::exchange(_isLandscape, isLandscape) == isLandscape)
            return;
        const Rect area = Engine::Screen::SafeArea();
        const Vector2 toFraction(1 / screen.x, 1 / screen.y);
        Transform().SetAnchors(area.Min() * toFraction, area.Max() * toFraction);
    }

    /// The orientation that was last applied.
    std::optional<bool> _isLandscape;
};

} // namespace KVB
