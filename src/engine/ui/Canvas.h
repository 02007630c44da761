#pragma once

#include "base/Delegate.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Roster.h"
#include "engine/ui/Element.h"

namespace Engine::UI {

/// The root of a tree of elements, which it draws parents first. Canvases do not nest.
///
/// A screen canvas covers the screen, and its world coordinates are the screen's pixels. A world canvas stands among
/// the sprites and zooms with them.
class Canvas final : public Renderer {
public:
    /// The least that a screen canvas measures, unless it is given a scale.
    static constexpr Vector2 ReferenceSize{1280, 720};

    explicit Canvas(Space space = Space::Screen, int sortingOrder = 0) : Renderer(space) {
        SetSortingOrder(sortingOrder);
    }

    /// The enabled canvases, the one drawn last first.
    static std::vector<Canvas*> FrontToBack();
    /// Makes every screen canvas follow the screen's size.
    static void FitAll();

    /// Screen pixels for each unit of a screen canvas.
    float ScaleFactor() const;
    void SetScaleFactor(std::optional<float> scale);

    /// From the world coordinates of its objects to the screen.
    Affine ToScreen() const;
    /// Appends the objects that a pointer there hits, the topmost first.
    void Raycast(Vector2 screenPoint, std::vector<Object*>& hits) const;
    /// Visits the elements that are on show, in the order of drawing, each with the brush that it is drawn with.
    void Visit(const Delegate<void(Element&, const Brush&)>& visit) const;

    void Draw(DrawList& list, const Brush& brush) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Rect LocalBounds() const override;
    void Fit();

    std::optional<float> _scaleFactor;
    Roster<Canvas>::Seat _seat;
};

} // namespace Engine::UI
